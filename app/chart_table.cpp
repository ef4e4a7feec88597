#include "app/chart_table.h"

#include "app/cycle_names.h"
#include "chart/cycle.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <cmath>

using chart::ChartModel;
using chart::Cycles;
using chart::DateText;
using chart::DateValue;
using chart::score;

namespace {

// Day 0 of DateValue, 30 December 1899, as a Julian day.
constexpr qint64 JulianDayOfZero = 2415019;
constexpr int SecondsPerDay = 86400;

// The days of the span: the start date and each whole day after it up to the end date, each at
// the moment the chart's model samples it. Each is worked out from the start, not by adding up,
// so that a long span does not drift.
template <typename Row> void forEachDay(const ChartModel& chart, Row row) {
    if (!chart.drawn())
        return;
    const ChartDates& dates = chart.dates();
    const DateValue first = std::floor(dates.start);
    const double days = std::floor(dates.end - dates.start);
    for (double k = 0; k <= days; ++k) {
        const DateValue day = chart.sampleOf(first + k);
        std::array<double, Cycles.size()> values{};
        for (std::size_t i = 0; i < Cycles.size(); ++i)
            values[i] = score(Cycles[i], day - dates.birth);
        row(day, values);
    }
}

// ISO 8601: the date, and the time of day to the second when there is one.
QByteArray isoText(DateValue value) {
    double day = std::floor(value);
    auto seconds = std::llround((value - day) * SecondsPerDay);
    if (seconds >= SecondsPerDay) {
        day += 1;
        seconds = 0;
    }
    QByteArray text = QDate::fromJulianDay(static_cast<qint64>(day) + JulianDayOfZero)
                          .toString(Qt::ISODate)
                          .toLatin1();
    if (seconds > 0)
        text += 'T' + QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds) * 1000)
                          .toString(Qt::ISODate)
                          .toLatin1();
    return text;
}

} // namespace

QByteArray csvTable(const ChartModel& chart) {
    QByteArray table = "date,physical,emotional,cognitive\n";
    forEachDay(chart, [&](DateValue day, const auto& scores) {
        table += isoText(day);
        for (const double score : scores)
            table += ',' + QByteArray::number(static_cast<int>(score));
        table += '\n';
    });
    return table;
}

QString tabTable(const ChartModel& chart, const DateText& dateText) {
    QString table = QCoreApplication::translate("ChartTable", "Date", "a column's header");
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        table += QLatin1Char('\t') + cycleName(i);
    table += QLatin1Char('\n');
    forEachDay(chart, [&](DateValue day, const auto& scores) {
        table += QString::fromStdString(dateText.formatGeneral(day));
        for (const double score : scores)
            table += QLatin1Char('\t') + QString::fromStdString(dateText.formatNumber(score));
        table += QLatin1Char('\n');
    });
    return table;
}
