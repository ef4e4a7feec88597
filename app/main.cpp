#include "app/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trivane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivane.Trivane"));
    // Latin-1 rather than a QStringLiteral, so the version stands in the binary as plain text.
    QApplication::setApplicationVersion(QString::fromLatin1(TRIVANE_VERSION));

    Form1 window(QLocale::system());
    window.show();
    return QApplication::exec();
}
