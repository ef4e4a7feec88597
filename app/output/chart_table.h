#pragma once

#include "app/output/chart_picture.h"
#include "chart/chart_model.h"
#include "chart/date_text.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace app {

/// The longest span a table of the days (the CSV file, the clipboard's table) or a calendar
/// covers. A row a day makes them grow with the span: 500 years, longer than anyone charts a
/// life, are some 4 MB of table or 16 MB of calendar, made in a third of a second with 30 to 60 MB
/// of memory, where a start date typed as year 100 asks for 20 times that: 321 MB of calendar,
/// 700 MB of memory and 8 seconds while the window waits.
constexpr int MaxTableYears = 500;
/// The same in days, the limit itself: the years in Gregorian days, counted from the start date.
constexpr double MaxTableDays = MaxTableYears * 365.2425;

/// Why the chart's span is too long for a table of its days or a calendar, in the user's language;
/// nothing where it is not.
std::optional<QString> tooLongForTable(const ChartDates& dates);

/// The chart's days as a table, one row a day of the span from the start date, with the three
/// scores of that moment as the readout works them out: the days the chart's model names its
/// highs, lows and critical days by.

/// For other programs: UTF-8, comma-separated, a header of fixed English column names and ISO
/// 8601 dates, so that a script reads it alike in every locale.
QByteArray csvTable(const chart::ChartModel& chart);

/// For a spreadsheet in the user's language, as the clipboard's text: tab-separated, a header in
/// the window's words, the locale's short dates with a four-digit year and its numbers.
QString tabTable(const chart::ChartModel& chart, const chart::DateText& dateText);

} // namespace app
