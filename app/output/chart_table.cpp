/*
 * Writes the chart's days as text, one row a day, in a fixed form for programs and in the user's
 * language for spreadsheets. Both tables get their rows from forEachDay(), so they hold the same
 * days and scores and differ only in how they write them. Neither checks the span's length:
 * tooLongForTable() is the separate test for that, to be asked first.
 */
#include "app/output/chart_table.h"

#include "app/words/cycle_names.h"
#include "chart/cycle.h"
#include "toolkit/date_epoch.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace app {

using chart::ChartModel;
using chart::Cycles;
using chart::DateText;
using chart::DateValue;
using chart::score;

namespace {

// The days of the span: the start date and each whole day after it up to the end date, each at
// the moment the chart's model samples it. Each is worked out from the start, not by adding up,
// so that a long span does not drift.
template <typename Row> void forEachDay(const ChartModel& chart, Row row) {
    // A chart that is not drawn gives no rows, and the tables are then just their header.
    if (!chart.drawn())
        return;
    const ChartDates& dates = chart.dates();
    const DateValue first = std::floor(dates.start);
    // Both ends count: a start of 100 and an end of 102 give k = 0, 1 and 2, three rows.
    const double days = std::floor(dates.end - dates.start);
    for (double k = 0; k <= days; ++k) {
        const DateValue day = chart.sampleOf(first + k);
        std::array<double, Cycles.size()> values{};
        // A cycle's score depends on the age in days at the sampled moment, so the birth date is
        // taken off first.
        for (std::size_t i = 0; i < Cycles.size(); ++i)
            values[i] = score(Cycles[i], day - dates.birth);
        row(day, values);
    }
}

} // namespace

std::optional<QString> tooLongForTable(const ChartDates& dates) {
    const double days = std::floor(dates.end - dates.start);
    // The limit is 500 * 365.2425 = 182621.25, floored to 182621: a span of exactly that many days
    // passes, and one more is refused.
    if (days <= std::floor(MaxTableDays))
        return std::nullopt;
    const QLocale locale;
    return QCoreApplication::translate(
               "ChartTable",
               "A table of the days or a calendar covers at most %1 years (%2 days); this chart "
               "covers %3 days.",
               "%1 the number of years, %2 and %3 numbers of days")
        .arg(locale.toString(MaxTableYears), locale.toString(std::floor(MaxTableDays), 'f', 0),
             locale.toString(days, 'f', 0));
}

QByteArray csvTable(const ChartModel& chart) {
    QByteArray table = "date,physical,emotional,cognitive\n";
    forEachDay(chart, [&](DateValue day, const auto& scores) {
        table += toolkit::epoch::isoText(day).toLatin1();
        // The cast drops any fraction and writes plain digits, with no locale's separators that
        // could be taken for a column's comma.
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
        // Numbers go through dateText, so that a spreadsheet in the user's locale reads them as
        // numbers.
        for (const double score : scores)
            table += QLatin1Char('\t') + QString::fromStdString(dateText.formatNumber(score));
        table += QLatin1Char('\n');
    });
    return table;
}

} // namespace app
