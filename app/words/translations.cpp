/*
 * Reads the interface language from the environment and installs the translators, the program's
 * first, since the language of its file decides which of Qt's is loaded.
 */
#include "app/words/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace app {

QLocale Translations::userLocale() {
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return QLocale::c();
    return QLocale::system();
}

Translations::Translations(const QLocale& interfaceLocale) {
    if (!m_program.load(interfaceLocale, QStringLiteral("trivane"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        return;
    QCoreApplication::installTranslator(&m_program);
    // Goes by the language of the file loaded, not the one requested: de_AT met by a de file asks
    // for Qt's de.
    if (m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

} // namespace app
