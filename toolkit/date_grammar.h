#pragma once

#include "chart/date_value.h"
#include "toolkit/date_order.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

/// The grammar of a date without its time: three numbers, or two and a month name, with a
/// weekday before or after, in the order the locale's short date shape gives, and a four-digit
/// year first in any locale. It fails rather than guess: no swapping of day and month, nothing
/// left over.
namespace toolkit::dates {

class Vocabulary;

class DateGrammar {
public:
    DateGrammar(const QLocale& locale, const DateOrder& shape);

    /// The day of a normalized text, or nothing when it is no date.
    std::optional<chart::DateValue> read(const QString& text, const Vocabulary& vocabulary) const;

private:
    DateOrder::Order m_order;
    /// The marks between the fields of the short date, and of any other format of the locale
    /// written in numbers in the same order ("15,03,1960" in Latin Balochi's long date).
    QList<QStringList> m_ownGaps;
    QStringList m_endMarks; ///< what may follow the last field, such as "." in "15.3.1960."
};

/// ISO 8601 as programs write it, with a time of day and maybe a zone, from a normalized text.
std::optional<chart::DateValue> readIsoDateTime(const QString& text);

/// Two-digit years fall in 1930 to 2029; longer ones stand as written, from 100 to 9999.
std::optional<int> yearOf(const QString& digits);

} // namespace toolkit::dates
