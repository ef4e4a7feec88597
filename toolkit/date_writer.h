#pragma once

#include "chart/date_value.h"

#include <QLocale>
#include <QString>

#include <string>

/// The texts the program writes: the locale's short date with a four-digit year, since a chart
/// may span a century and a two-digit year would be ambiguous; its time of day to the second;
/// numbers in plain digits. Everything written here reads back through the parser.
namespace toolkit::dates {

class DateWriter {
public:
    explicit DateWriter(const QLocale& locale);

    /// The date, and its time of day when it has one and `withTime` asks for it. Rounds to the
    /// second and carries into the date, so no text ever reads 24:00:00 or shows the day before
    /// a value that lies a hair under midnight. Empty for a value that is no number.
    std::string dateAndTime(chart::DateValue value, bool withTime) const;
    std::string number(double value) const;

    /// The time of day as the program writes it, with seconds.
    const QString& timeFormat() const { return m_timeFormat; }

private:
    QLocale m_locale;
    QString m_shortDateFormat;
    QString m_timeFormat;
};

/// The time format the program writes for a locale: its short time, with seconds added.
QString timeFormatWithSeconds(const QLocale& locale);

} // namespace toolkit::dates
