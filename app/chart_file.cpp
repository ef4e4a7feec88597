/*
 * Saves a chart as an image, a document, a table or a sound, in a format that can be found from
 * the file name's extension. Each format is written into one QSaveFile, which gathers the new
 * content aside and takes the target's place at commit(). PNG, SVG and PDF are painted from the
 * same ChartPicture, CSV comes from that picture's chart and WAV from the three dates.
 */
#include "app/chart_file.h"

#include "app/chart_table.h"
#include "app/export_module.h"
#include "chart/chart_sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using chart::renderChartSound;
using chart::wavBytes;

namespace {

// A PDF page of the picture's size, a logical pixel taken as a pixel of a 96 dpi screen.
constexpr qreal PointsPerPixel = 72.0 / 96.0;

// Makes a single page exactly as large as the picture: 800 logical pixels across become 600
// points. The margins are zero, so the page's whole width is there to paint on.
bool writePdf(QIODevice& device, const ChartPicture& picture) {
    QPdfWriter pdf(&device);
    pdf.setTitle(picture.title());
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setPageSize(QPageSize(QSizeF(picture.size()) * PointsPerPixel, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // The page is measured in the writer's own dots, so the page size has to be set before this.
    // At 1200 dots per inch, 600 points are 10000 dots, and an 800 pixel picture is scaled by
    // 12.5.
    const qreal scale = pdf.width() / static_cast<qreal>(picture.size().width());
    painter.scale(scale, scale);
    picture.paint(painter, ChartPicture::Device::Scalable);
    return painter.end();
}

} // namespace

std::optional<ChartFormat> chartFormatOf(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    // A new format has to be added to this list as well as to extensionOf(), or its extension is
    // not recognised.
    for (const ChartFormat format :
         {ChartFormat::Png, ChartFormat::Svg, ChartFormat::Pdf, ChartFormat::Csv, ChartFormat::Wav}) {
        if (extension == extensionOf(format))
            return format;
    }
    return std::nullopt;
}

QString extensionOf(ChartFormat format) {
    switch (format) {
    case ChartFormat::Png:
        return QStringLiteral("png");
    case ChartFormat::Svg:
        return QStringLiteral("svg");
    case ChartFormat::Pdf:
        return QStringLiteral("pdf");
    case ChartFormat::Csv:
        return QStringLiteral("csv");
    case ChartFormat::Wav:
        return QStringLiteral("wav");
    }
    return {};
}

std::optional<QString> writeChartFile(const QString& fileName, ChartFormat format,
                                      const ChartPicture& picture, const ChartDates& dates,
                                      qreal devicePixelRatio) {
    // Stays null except for SVG, the one case that uses it. It is fetched before the file is
    // opened, so a failure here returns before anything is written.
    const ExportModule* module = nullptr;
    if (format == ChartFormat::Svg) {
        QString error;
        module = exportModule(&error);
        if (!module)
            return error;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    bool written = false;
    switch (format) {
    case ChartFormat::Png:
        written = picture.image(devicePixelRatio).save(&file, "PNG");
        break;
    case ChartFormat::Svg:
        written = module->writeSvg(file, picture.size(), picture.title(), [&](QPainter& painter) {
            picture.paint(painter, ChartPicture::Device::Scalable);
        });
        break;
    case ChartFormat::Pdf:
        written = writePdf(file, picture);
        break;
    case ChartFormat::Csv: {
        const QByteArray table = csvTable(picture.chart());
        written = file.write(table) == table.size();
        break;
    }
    case ChartFormat::Wav: {
        // The sound Space plays, from the first row to the last, at its own pace.
        const std::string sound = wavBytes(renderChartSound(dates.birth, dates.start, dates.end));
        const auto size = static_cast<qint64>(sound.size());
        written = file.write(sound.data(), size) == size;
        break;
    }
    }
    // A failed write is the device's to explain; commit() then fails and keeps the old file.
    if (!written && file.error() == QFileDevice::NoError) {
        // The device has no error to tell of, so the reason is given in general words and the
        // partial content is dropped, not committed.
        file.cancelWriting();
        return QCoreApplication::translate("ChartFile",
                                           "The chart could not be drawn in this format.");
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
