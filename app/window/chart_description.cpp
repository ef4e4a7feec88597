/*
 * Builds one string of whole sentences, from general to particular: the fixed legend and key help,
 * then the person, the span and today's mark where each applies, and last the listening text.
 */
#include "app/window/chart_description.h"

#include "app/words/person_name.h"
#include "chart/chart_model.h"
#include "chart/date_text.h"

#include <QCoreApplication>

namespace app {

namespace {

// fromStdString decodes UTF-8, so month names beyond ASCII survive only if the formatter returns
// UTF-8.
QString shortDate(const chart::DateText& dates, chart::DateValue date) {
    return QString::fromStdString(dates.formatShortDate(date));
}

} // namespace

QString chartDescription(const DescribedChart& described) {
    const chart::ChartModel& chart = described.chart;
    // A free function has no tr(), so each call names the context; translations are looked up by
    // that exact literal.
    QStringList parts{
        QCoreApplication::translate(
            "ChartDescription",
            "The physical (red), emotional (green) and cognitive (blue) cycles, from the start "
            "date at the top to the end date at the bottom; left is -100, the black centre "
            "line 0, right 100."),
        QCoreApplication::translate(
            "ChartDescription",
            "Up and Down read the next row, Page Up and Page Down the next date label, Home "
            "and End the first and last row; Enter calculates again.")};
    if (described.person)
        parts.append(QCoreApplication::translate("ChartDescription", "Drawn for %1.")
                         .arg(isolatedName(*described.person)));
    // Rows are asked for their dates only once the chart is drawn. Both dates go into one arg
    // call, so a percent sign in the first is never taken for a place marker.
    if (chart.drawn())
        parts.append(QCoreApplication::translate("ChartDescription", "Drawn from %1 to %2.")
                         .arg(shortDate(described.dates, chart.dateAt(0)),
                              shortDate(described.dates, chart.dateAt(chart.lastRow()))));
    // Tested apart from drawn(), so the caller must leave today empty while no line marks it.
    if (described.today)
        parts.append(QCoreApplication::translate("ChartDescription",
                                                 "A dashed line marks today, %1; T reads its row.")
                         .arg(shortDate(described.dates, *described.today)));
    parts.append(described.listening);
    // With no person, drawn chart or today, three parts are joined: the two fixed ones and the
    // listening text.
    return parts.join(QLatin1Char(' '));
}

} // namespace app
