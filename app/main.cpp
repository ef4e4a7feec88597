#include "app/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trivane"));
    QApplication::setApplicationVersion(QStringLiteral(TRIVANE_VERSION));

    Form1 window(QLocale::system());
    window.show();
    return QApplication::exec();
}
