#pragma once

#include "toolkit/date_normalizer.h"

#include <QDate>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

/// The words a date may hold in one locale, in one case fold: the locale's month and weekday
/// names and the words of its date formats, taken from Qt, and what Qt does not know, taken from
/// tables per language (the words that join a date and its time, ordinal suffixes, era names,
/// the ways a language writes an hour). English names read in every locale, where the locale has
/// no other use for the word.
namespace toolkit::dates {

/// Which days an ordinal suffix fits: the English ones by the day's last digits ("1st", "2nd",
/// "3rd", "11th"), "º" any day, French "er" the first.
enum class Ordinal { None, St, Nd, Rd, Th, AnyDay, FirstDay };

/// What a word of the text can be.
struct Word {
    int month = 0; ///< 1 to 12, or -1 when the word names two months
    bool weekday = false;
    bool filler = false; ///< a word of the locale's date formats, such as "de" or "г"
    Ordinal ordinal = Ordinal::None; ///< a suffix after a day number, such as "st" or "er"
    QDate eraFirstDay;               ///< for an era of years, such as 昭和, the day it began
    bool firstYear = false;          ///< the word for an era's first year, 元 in 元年
};

/// A word found in a text, as the vocabulary spells it.
struct FoundWord {
    Word word;
    QString text;
};

class Vocabulary {
public:
    Vocabulary(const QLocale& locale, const Normalizer& normalize, Fold fold);

    /// The longest known word that starts at `i` and ends where a word may end.
    std::optional<FoundWord> wordAt(const QString& text, qsizetype i) const;
    /// Words between a date and its time, such as "at" or "um", normalized.
    const QStringList& joiners() const { return m_joiners; }
    /// The language's own ways of writing a time of day in which an hour alone reads ("13 h",
    /// "13 Uhr"), as regular expressions with the groups of a time form.
    const QStringList& hourForms() const { return m_hourForms; }
    /// Whether both know the same words, so a text that folds alike both ways needs one reading.
    bool sameWords(const Vocabulary& other) const;

    static bool ordinalFits(Ordinal ordinal, int day);

private:
    QMap<QString, Word> m_words;
    QMap<QChar, QStringList> m_wordsByFirst; ///< longest first
    QStringList m_joiners;
    QStringList m_hourForms;
};

bool isWordCharacter(char32_t c);
char32_t codePointAt(const QString& s, qsizetype i);

} // namespace toolkit::dates
