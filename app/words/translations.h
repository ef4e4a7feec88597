#pragma once

#include <QLocale>
#include <QTranslator>

namespace app {

/// The window's texts, and Qt's own (the boxes' context menu), in the user's interface language.
/// Both come in one language or not at all: the first of the user's languages that the program
/// speaks, so that the context menu never speaks another language than the window around it.
/// Where the program speaks none of them, nothing is installed and every text stays English.
/// Installed for the life of the object.
class Translations final {
public:
    /// The user's interface language as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), except
    /// that a C or POSIX messages locale (or none) means English whatever LANGUAGE says, as in
    /// gettext:
    /// `LC_ALL=C program` is how people ask one program for English in a session set to another
    /// language.
    static QLocale userLocale();

    explicit Translations(const QLocale& interfaceLocale);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    /// Each translator takes itself out of the application as it goes.
    ~Translations() = default;

    /// The language installed, such as "de" or "zh_CN"; empty when the texts stay English.
    QString language() const { return m_program.language(); }
    /// Whether Qt's own texts came too: they live in another package, which may be missing.
    bool hasQtTexts() const { return !m_qt.isEmpty(); }

private:
    QTranslator m_program;
    QTranslator m_qt;
};

} // namespace app
