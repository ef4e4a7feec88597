/*
 * Converts between day counts, calendar dates and ISO text by shifting Julian days by a fixed
 * offset. Writing takes both the day and the second from chart::toSecond, so the two halves of a
 * text agree. Reading checks the shape first, then the calendar and the clock.
 */
#include "toolkit/date_epoch.h"

#include <QRegularExpression>
#include <QTime>

#include <cmath>

using chart::DateValue;

namespace toolkit::epoch {

namespace {

// Day 0 of DateValue as a Julian day.
constexpr qint64 JulianDayOfZero = 2415019;
// Far beyond any year people type, yet well inside what QDate can carry.
constexpr double LargestDay = 1e11;

} // namespace

DateValue dayOf(const QDate& date) {
    return static_cast<DateValue>(date.toJulianDay() - JulianDayOfZero);
}

QDate dateOf(DateValue value) {
    // Has to come before the cast: NaN, infinity or a huge value has no defined conversion to an
    // integer.
    if (!std::isfinite(value) || std::abs(value) > LargestDay)
        return {};
    return QDate::fromJulianDay(static_cast<qint64>(chart::toSecond(value).day) + JulianDayOfZero);
}

QString isoText(DateValue value) {
    const QDate date = dateOf(value);
    // Keeps the year to the four digits that fromIsoText accepts.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return {};
    QString text = date.toString(Qt::ISODate);
    if (const int second = chart::toSecond(value).second; second > 0)
        text += QLatin1Char('T') +
                QTime::fromMSecsSinceStartOfDay(second * 1000).toString(Qt::ISODate);
    return text;
}

std::optional<DateValue> fromIsoText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4}-[0-9]{2}-[0-9]{2})(?:T([0-9]{2}:[0-9]{2}:[0-9]{2}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern only checks digits, so 2023-02-30 gets this far and is refused as an invalid
    // date.
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    DateValue value = dayOf(date);
    if (match.hasCaptured(2)) {
        const QTime time = QTime::fromString(match.captured(2), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return std::nullopt;
        // The time counts forward from midnight even before day 0: day -1 at 06:00 gives -0.75.
        value += time.msecsSinceStartOfDay() / (1000.0 * chart::SecondsPerDay);
    }
    return value;
}

} // namespace toolkit::epoch
