/*
 * Turns a chart into the bytes of a chosen file format and hands them to the file writer. One
 * table ties each format to its extension and description, and the lookups by name, file name or
 * format all read it. Bytes are built wholly in memory before anything is written, so a chart that
 * fails to draw never reaches the file. SVG goes through a separately loaded module, kept for
 * later calls; the other formats are made without it.
 */
#include "app/output/chart_file.h"

#include "app/modules/export_module.h"
#include "app/modules/module_loader.h"
#include "app/output/chart_table.h"
#include "app/store/file_writer.h"
#include "app/words/cycle_names.h"
#include "chart/calendar.h"
#include "chart/chart_sound.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <chrono>
#include <memory>

namespace app {

using chart::renderChartSound;
using chart::wavBytes;

namespace {

// The descriptions keep the context of the Save dialog, which shows them.
constexpr ChartFormatInfo Formats[] = {
    {ChartFormat::Png, "png", QT_TRANSLATE_NOOP("ChartFile", "PNG image")},
    {ChartFormat::Svg, "svg", QT_TRANSLATE_NOOP("ChartFile", "SVG image")},
    {ChartFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("ChartFile", "PDF document")},
    {ChartFormat::Csv, "csv", QT_TRANSLATE_NOOP("ChartFile", "CSV table of the days")},
    {ChartFormat::Wav, "wav", QT_TRANSLATE_NOOP("ChartFile", "WAV sound of the chart")},
    {ChartFormat::Ics, "ics", QT_TRANSLATE_NOOP("ChartFile", "iCalendar of the days that matter")},
};

// The search result is dereferenced unchecked, so every ChartFormat value needs its row in
// Formats.
const ChartFormatInfo& infoOf(ChartFormat format) {
    return *std::find_if(std::begin(Formats), std::end(Formats),
                         [format](const ChartFormatInfo& info) { return info.format == format; });
}

// A PDF page of the picture's size, a logical pixel taken as a pixel of a 96 dpi screen.
constexpr qreal PointsPerPixel = 72.0 / 96.0;

bool writePdf(QIODevice& device, const ChartPicture& picture) {
    QPdfWriter pdf(&device);
    pdf.setTitle(picture.title());
    pdf.setCreator(QCoreApplication::applicationName());
    // A picture 800 pixels wide gives a page 800 * 0.75 = 600 points wide. With the margins at
    // zero, the writer's width below is that of the whole page.
    pdf.setPageSize(QPageSize(QSizeF(picture.size()) * PointsPerPixel, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // Maps picture pixels to the writer's own units: at 1200 dpi, 600 points are 10000 units, so
    // an 800 pixel picture is scaled by 12.5.
    const qreal scale = pdf.width() / static_cast<qreal>(picture.size().width());
    painter.scale(scale, scale);
    picture.paint(painter, ChartPicture::Device::Scalable);
    return painter.end();
}

// The days that matter for a calendar, each named as a row's name tells it, begun with a capital:
// "Emotional critical day".
QByteArray calendarFile(const chart::ChartModel& chart) {
    chart::CalendarTexts texts;
    for (std::size_t c = 0; c < texts.summaries.size(); ++c) {
        for (const chart::EventKind kind : chart::EventKinds) {
            QString name = eventName(c, kind);
            // An event without a name stays an empty text; indexing its first letter would be out
            // of range.
            if (!name.isEmpty())
                name[0] = name[0].toUpper();
            texts.summaries[c][static_cast<std::size_t>(kind)] = name.toStdString();
        }
    }
    const auto now =
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    return QByteArray::fromStdString(chart::calendarText(chart, texts, TRIVANE_VERSION, now));
}

} // namespace

std::span<const ChartFormatInfo> chartFormats() {
    return Formats;
}

// Takes the bare extension in any case: "PNG" matches, ".png" does not.
std::optional<ChartFormat> chartFormatNamed(const QString& name) {
    const QString lower = name.toLower();
    for (const ChartFormatInfo& info : Formats) {
        if (lower == QLatin1String(info.extension))
            return info.format;
    }
    return std::nullopt;
}

// Only what follows the last dot counts: "chart.v2.SVG" is SVG, and a name without a dot has no
// format.
std::optional<ChartFormat> chartFormatOf(const QString& fileName) {
    return chartFormatNamed(QFileInfo(fileName).suffix());
}

QString extensionOf(ChartFormat format) {
    return QLatin1String(infoOf(format).extension);
}

// The table holds untranslated source texts; each call looks one up, so the context here must stay
// the one they were marked with.
QString descriptionOf(ChartFormat format) {
    return QCoreApplication::translate("ChartFile", infoOf(format).description);
}

QString formatNames() {
    QStringList names;
    for (const ChartFormatInfo& info : Formats)
        names.append(QLatin1String(info.extension));
    return names.join(
        QCoreApplication::translate("ChartFile", ", ", "between the names of formats"));
}

// The returned pointer stays owned by the static below, so callers must not delete it. A failed
// load is not remembered: the next call tries again. On success `error` is left as it was.
const ExportModule* exportModule(QString* error) {
    // The module goes before its loader, which keeps its code loaded.
    struct Loaded {
        ModuleLoader loader{QStringLiteral(TRIVANE_EXPORT_MODULE_FILE)};
        std::unique_ptr<ExportModule> module;
    };
    static Loaded loaded;
    if (!loaded.module) {
        loaded.module = loaded.loader.make<ExportModule>();
        if (!loaded.module && error)
            *error = loaded.loader.errorString();
    }
    return loaded.module.get();
}

std::optional<QByteArray> chartFileBytes(ChartFormat format, const ChartPicture& picture,
                                         const ChartDates& dates, qreal devicePixelRatio,
                                         QString& error) {
    // Checked before any work is done; the other formats have no such limit here.
    if (format == ChartFormat::Csv || format == ChartFormat::Ics) {
        if (auto tooLong = tooLongForTable(dates)) {
            error = *tooLong;
            return std::nullopt;
        }
    }
    // The drawn formats write into this array through the buffer, while the table, calendar and
    // sound cases assign to it directly.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    switch (format) {
    case ChartFormat::Png:
        // The one format that uses the device pixel ratio.
        drawn = picture.image(devicePixelRatio).save(&buffer, "PNG");
        break;
    case ChartFormat::Svg: {
        // A failed load has already put its reason in `error`, so this returns at once rather than
        // let the general message below replace it.
        const ExportModule* module = exportModule(&error);
        if (!module)
            return std::nullopt;
        drawn = module->writeSvg(buffer, picture.size(), picture.title(), [&](QPainter& painter) {
            picture.paint(painter, ChartPicture::Device::Scalable);
        });
        break;
    }
    case ChartFormat::Pdf:
        drawn = writePdf(buffer, picture);
        break;
    case ChartFormat::Csv:
        bytes = csvTable(picture.chart());
        drawn = true;
        break;
    case ChartFormat::Ics:
        bytes = calendarFile(picture.chart());
        drawn = true;
        break;
    case ChartFormat::Wav: {
        // The sound Space plays, from the first row to the last, at its own pace.
        const std::string sound = wavBytes(renderChartSound(dates.birth, dates.start, dates.end));
        // The size is passed explicitly because sound data holds zero bytes, which would otherwise
        // end the copy early.
        bytes = QByteArray(sound.data(), static_cast<qsizetype>(sound.size()));
        drawn = true;
        break;
    }
    }
    // Empty bytes count as a failure too, even where the case above reported success.
    if (!drawn || bytes.isEmpty()) {
        error = QCoreApplication::translate("ChartFile",
                                            "The chart could not be drawn in this format.");
        return std::nullopt;
    }
    return bytes;
}

// A returned string is an error text: the one from making the bytes, in which case no file is
// touched, or else whatever the writer reports.
std::optional<QString> writeChartFile(const QString& fileName, ChartFormat format,
                                      const ChartPicture& picture, const ChartDates& dates,
                                      qreal devicePixelRatio) {
    QString error;
    const auto bytes = chartFileBytes(format, picture, dates, devicePixelRatio, error);
    if (!bytes)
        return error;
    return writeFileWhole(fileName, *bytes);
}

} // namespace app
