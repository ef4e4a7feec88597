#pragma once

#include "app/output/chart_picture.h"
#include "chart/chart_model.h"
#include "chart/date_text.h"

#include <QByteArray>
#include <QString>

namespace app {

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
