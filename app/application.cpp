#include "app/application.h"

#include <QGuiApplication>

void describeApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("Trivane"));
    // Latin-1 rather than a QStringLiteral, so the version stands in the binary as plain text.
    QGuiApplication::setApplicationVersion(QString::fromLatin1(TRIVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivane.Trivane"));
}
