#include "toolkit/date_writer.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

using chart::DateValue;

namespace toolkit::dates {

namespace {

// Day 0 of DateValue, 30 December 1899, as a Julian day.
constexpr qint64 JulianDayOfZero = 2415019;
constexpr int SecondsPerDay = 86400;
// Far beyond any year people type, yet well inside what QDate can carry.
constexpr double LargestFormattedDay = 1e11;

} // namespace

QString timeFormatWithSeconds(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1Char('s')))
        return format;
    const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
    if (minutes <= 0)
        return QStringLiteral("HH:mm:ss");
    const QChar separator = format.at(minutes - 1);
    if (separator == QLatin1Char('\'')) {
        // The hours and minutes are joined by a word ("0h00" in Occitan), and seconds after it
        // the same way would read "0h00ss"; the locale's long time writes seconds as its people
        // do ("00:00:00"). Its time zone has no place in a day count.
        QString longFormat = locale.timeFormat(QLocale::LongFormat);
        longFormat.remove(QRegularExpression(QStringLiteral("\\s*t+$")));
        return longFormat.contains(QStringLiteral("ss")) ? longFormat
                                                         : QStringLiteral("HH:mm:ss");
    }
    format.insert(minutes + 2, separator + QStringLiteral("ss"));
    return format;
}

DateWriter::DateWriter(const QLocale& locale)
    : m_locale(locale)
    , m_shortDateFormat(locale.dateFormat(QLocale::ShortFormat))
    , m_timeFormat(timeFormatWithSeconds(locale)) {
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_shortDateFormat.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
}

std::string DateWriter::dateAndTime(DateValue value, bool withTime) const {
    if (!std::isfinite(value))
        return {};
    double day = std::floor(value);
    if (std::abs(day) > LargestFormattedDay)
        return number(value);
    auto seconds = std::llround((value - day) * SecondsPerDay);
    if (seconds >= SecondsPerDay) {
        day += 1;
        seconds = 0;
    }
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(day) + JulianDayOfZero);
    QString text = m_locale.toString(date, m_shortDateFormat);
    if (withTime && seconds > 0) {
        const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds) * 1000);
        text += QLatin1Char(' ') + m_locale.toString(time, m_timeFormat);
    }
    return text.toStdString();
}

std::string DateWriter::number(double value) const {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        value = 0; // no "-0"
    return m_locale.toString(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

} // namespace toolkit::dates
