#include "app/start/application.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <langinfo.h>

namespace app {

void describeApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("Trivane"));
    // Latin-1 rather than a QStringLiteral, so the version stands in the binary as plain text.
    QGuiApplication::setApplicationVersion(QString::fromLatin1(TRIVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivane.Trivane"));
}

namespace {

bool characterSetIsUtf8() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

} // namespace

// Qt sets the C library's locale from the environment as it starts and, when that gives no UTF-8
// character set, switches LC_CTYPE to a UTF-8 one itself and says so on standard error (Qt 6.8).
// A session in C (a service's, ssh's, a container's) or naming a locale the machine has not
// generated is no fault of the person starting the program, so the same choice is made here
// first, quietly: only the character set changes, never what dates or the language follow.
void chooseUtf8CharacterSet() {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        // A locale that is not installed: setlocale then changes nothing, here and in Qt's own
        // call alike, so the character set chosen now is the one Qt finds.
        std::setlocale(LC_CTYPE, "C.UTF-8");
        return;
    }
    if (characterSetIsUtf8())
        return;
    // LC_ALL outranks LC_CTYPE; each category Qt and the C library read for dates, numbers and
    // messages takes its value instead, so that they read the same locale as before.
    if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
        const std::string value = all;
        for (const char* category : {"LC_NUMERIC", "LC_TIME", "LC_MONETARY", "LC_MESSAGES",
                                     "LC_MEASUREMENT", "LC_COLLATE", "LC_PAPER", "LC_NAME",
                                     "LC_ADDRESS", "LC_TELEPHONE", "LC_IDENTIFICATION"})
            setenv(category, value.c_str(), 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}

} // namespace app
