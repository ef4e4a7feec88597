#pragma once

#include "toolkit/date_normalizer.h"

#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

/// The time of day in a date's text, read in the locale's own time formats (its words, marks and
/// am and pm texts, with or without seconds), the ways people type a time in any locale
/// ("13:45", "1:45:30 pm", "1 PM", "午後1:45"), and the language's own ways with an hour ("13 h 45",
/// "13 Uhr").
namespace toolkit::dates {

class Vocabulary;

class TimeOfDay {
public:
    /// `ownFormat` is the time the program writes, which must read back first of all.
    TimeOfDay(const QLocale& locale, const QString& ownFormat, const Normalizer& normalize,
              Fold fold, const Vocabulary& vocabulary);

    /// The time as a fraction of a day, or nothing when the normalized text is no time of day.
    std::optional<double> read(const QString& text) const;
    /// Whether both read the same am and pm texts.
    bool sameHalves(const TimeOfDay& other) const { return m_pmTexts == other.m_pmTexts; }

private:
    /// A way to write a time of day, as a regular expression with the named groups hour, minute,
    /// second and half (the am or pm text).
    struct Form {
        QRegularExpression pattern;
        bool hourAlone = false; ///< an hour with no minutes and no am or pm still reads
    };

    QList<Form> m_forms;
    QStringList m_pmTexts;
};

} // namespace toolkit::dates
