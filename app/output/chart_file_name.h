#pragma once

#include "chart/chart_drawing.h"

#include <QString>

namespace app {

/// The name a chart is offered under wherever it is kept: Save As and a PDF from the print dialog
/// propose the same one. A locale's short date holds slashes in many languages, which a file
/// system takes for folders, so the name is dated in ISO 8601 instead
/// ("cycles-2027-01-01-to-2027-03-31.pdf"): it reads alike in any language and sorts by date.

/// The file name, with no folder, for the chart's span and a file's extension (without its dot).
/// Holds no separator of folders whatever the translation of its words.
QString chartFileName(const chart::ChartDates& dates, const QString& extension);

/// The user's documents folder (XDG's), or home where there is none.
QString documentsFolder();

} // namespace app
