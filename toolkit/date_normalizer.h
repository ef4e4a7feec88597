#pragma once

#include <QLocale>
#include <QString>

/// The first stage of reading a date: the text brought to one form, so that the later stages
/// compare plain characters. Every word of the vocabulary goes through the same stage, so a name
/// and a text that mean the same thing meet in the same form.
namespace toolkit::dates {

/// Names are compared twice: lowered by the locale's own rules (Turkish dotted and dotless i),
/// then case-folded as in any language, for a name written in capitals without them.
enum Fold { LocaleCase, AnyCase };

class Normalizer {
public:
    explicit Normalizer(const QLocale& locale);

    /// The text in its compatibility form, without invisible format characters, with the
    /// locale's digits and other scripts' commas as ASCII ones, folded, with single spaces.
    QString operator()(const QString& text, Fold fold) const;

private:
    QLocale m_locale;
    QString m_zeroDigit; ///< the locale's own zero, when its digits are not ASCII
};

} // namespace toolkit::dates
