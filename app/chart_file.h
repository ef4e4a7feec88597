#pragma once

#include "app/chart_picture.h"

#include <QString>

#include <optional>

/// The kinds of file a chart is saved as.
enum class ChartFormat { Png, Svg, Pdf, Csv, Wav };

/// The format a file's name asks for by its extension, in any case; nothing for another one.
std::optional<ChartFormat> chartFormatOf(const QString& fileName);
/// The extension of a format, without the dot.
QString extensionOf(ChartFormat format);

/// Writes the chart to the file, whole or not at all: a file already there stays as it was
/// unless the new one is complete. A PNG is drawn at the device pixel ratio given. Returns why
/// it failed, or nothing.
std::optional<QString> writeChartFile(const QString& fileName, ChartFormat format,
                                      const ChartPicture& picture, const ChartDates& dates,
                                      qreal devicePixelRatio = 1);
