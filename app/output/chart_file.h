#pragma once

#include "app/output/chart_picture.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

namespace app {

/// The kinds of file a chart is saved as.
enum class ChartFormat { Png, Svg, Pdf, Csv, Wav, Ics };

/// What the program says of a format, in one place for the Save dialog, the command line and
/// the names of files.
struct ChartFormatInfo {
    ChartFormat format;
    const char* extension;   ///< without the dot, as --format takes it
    const char* description; ///< untranslated; descriptionOf() gives it in the user's language
};

/// Every format the program writes, in the order the Save dialog offers them; the first is the
/// one it opens with.
std::span<const ChartFormatInfo> chartFormats();

/// The format a file's name asks for by its extension, in any case; nothing for another one.
std::optional<ChartFormat> chartFormatOf(const QString& fileName);
/// The format of a name as --format takes it ("png"), in any case; nothing for another one.
std::optional<ChartFormat> chartFormatNamed(const QString& name);
/// The extension of a format, without the dot.
QString extensionOf(ChartFormat format);
/// A format in words, in the user's language: "PNG image".
QString descriptionOf(ChartFormat format);
/// The extensions of every format, as a list in the user's language: "png, svg, pdf, csv, wav".
QString formatNames();

/// The bytes of the chart's file in a format, or why it cannot be drawn in it. A PNG is drawn at
/// the device pixel ratio given.
std::optional<QByteArray> chartFileBytes(ChartFormat format, const ChartPicture& picture,
                                         const ChartDates& dates, qreal devicePixelRatio,
                                         QString& error);

/// Writes the chart to the file, whole or not at all (writeFileWhole): a file already there
/// stays as it was unless the new one is complete. Returns why it failed, or nothing.
std::optional<QString> writeChartFile(const QString& fileName, ChartFormat format,
                                      const ChartPicture& picture, const ChartDates& dates,
                                      qreal devicePixelRatio = 1);

} // namespace app
