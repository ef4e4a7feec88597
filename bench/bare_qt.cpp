// The toolkit's own cost: a bare Qt Widgets window of Trivane's size, with nothing in it; with
// --controls, the same kinds and number of controls as Trivane's window and none of its logic,
// which tells the toolkit's text machinery apart from Trivane's own start-up work; with --caption,
// the window showing one caption, the floor any window with text starts from (fonts, text layout).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    window.setGeometry(119, 118, 481, 391);
    window.setFixedSize(481, 391);
    if (argc > 1 && std::strcmp(argv[1], "--caption") == 0)
        (new QLabel(QStringLiteral("Trivane"), &window))->setGeometry(10, 10, 81, 21);
    if (argc > 1 && std::strcmp(argv[1], "--controls") == 0) {
        for (int i = 0; i < 19; ++i)
            (new QLabel(QStringLiteral("Date of Birth:"), &window))
                ->setGeometry(10, 20 * i, 81, 21);
        for (int i = 0; i < 3; ++i)
            (new QLineEdit(QStringLiteral("mm/dd/yy"), &window))->setGeometry(120, 30 * i, 101, 24);
        (new QPushButton(QStringLiteral("Calculate"), &window))->setGeometry(120, 190, 91, 31);
    }
    window.show();
    return QApplication::exec();
}
