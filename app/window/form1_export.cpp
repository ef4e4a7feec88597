// Form1's ways of taking a chart away: the clipboard, a file, paper.
#include "app/window/form1.h"

#include "app/modules/export_module.h"
#include "app/output/chart_file.h"
#include "app/output/chart_file_name.h"
#include "app/output/chart_table.h"
#include "app/window/date_box.h"
#include "app/window/person_chooser.h"
#include "toolkit/locale_date_text.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>

namespace app {

using toolkit::LocaleDateText;

namespace {

// The text is also a key: saveChartAs finds the chosen format by looking this exact string up in
// its filter list, so two formats with the same text would both lead to the first.
QString filterOf(const ChartFormatInfo& kind) {
    return descriptionOf(kind.format) + QStringLiteral(" (*.") + extensionOf(kind.format) +
           QLatin1Char(')');
}

} // namespace

std::optional<ChartDates> Form1::drawnDates() const {
    if (!m_chart->drawn())
        return std::nullopt;
    return m_chart->dates();
}

std::optional<ChartPicture> Form1::picture() const {
    if (!m_chart->drawn())
        return std::nullopt;
    // The window's font before it was fitted to the window's fixed layout: the picture lays
    // itself out around its texts.
    auto picture = std::make_optional<ChartPicture>(m_chart->dates(), m_dates, chartInsideSize(),
                                                    QGuiApplication::font(),
                                                    LocaleDateText::dayOf(m_today));
    // Without a chooser, or when it has no person for this chart, setPerson is not called and the
    // picture names nobody.
    if (const auto person = m_people ? m_people->chartPerson(true) : std::nullopt)
        picture->setPerson(*person);
    return picture;
}

void Form1::showDates(const QString& birth, const QString& start, const QString& end) {
    const std::pair<DateBox*, const QString*> given[] = {
        {m_bday, &birth}, {m_sday, &start}, {m_eday, &end}};
    for (const auto& [box, text] : given) {
        if (!text->isEmpty())
            box->setText(*text);
    }
    if (!birth.isEmpty() && !start.isEmpty() && !end.isEmpty())
        Calculate_Click();
}

// Puts one picture on the clipboard in three forms, so that the program pasted into can take the
// one it understands: PNG bytes, an image that Qt offers in the platform's formats, and the
// chart's table as text.
void Form1::copyChart() {
    const auto chart = picture();
    if (!chart)
        return;
    const QImage image = chart->image(devicePixelRatioF());
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into png, which therefore holds the whole file once save returns.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), png);
    mime->setImageData(image);
    mime->setText(tabTable(chart->chart(), m_dates));
    // The clipboard takes ownership of mime, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void Form1::saveChartAs() {
    const auto chart = picture();
    if (!chart)
        return;
    // Only the first save picks a folder: Pictures, or the home folder where Pictures is unknown
    // or does not exist. Later saves start from the folder last accepted in the dialog.
    if (m_saveFolder.isEmpty()) {
        m_saveFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (m_saveFolder.isEmpty() || !QFileInfo(m_saveFolder).isDir())
            m_saveFolder = QDir::homePath();
    }
    QStringList filters;
    // filters and kinds run in the same order, and the lookups below rely on it: filters[i]
    // describes kinds[i]. The list must not be empty, as its front is the default format.
    const auto kinds = chartFormats();
    for (const ChartFormatInfo& kind : kinds)
        filters.append(filterOf(kind));

    QFileDialog dialog(this, tr("Save Chart As"));
    dialog.setObjectName(QStringLiteral("SaveChartDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(m_saveFolder);
    dialog.selectFile(chartFileName(chart->chart().dates(), extensionOf(kinds.front().format)));
    // The name's extension follows the filter chosen, as long as the name has none of its own.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, filters, kinds](const QString& filter) {
                const auto index = filters.indexOf(filter);
                if (index >= 0)
                    dialog.setDefaultSuffix(
                        extensionOf(kinds[static_cast<std::size_t>(index)].format));
            });
    // filterSelected comes only when a filter is chosen, so the suffix for the filter shown at
    // first is set by hand.
    dialog.setDefaultSuffix(extensionOf(kinds.front().format));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    QString fileName = dialog.selectedFiles().constFirst();
    // Remembered before the file is written, so a failed save also moves the starting folder.
    m_saveFolder = QFileInfo(fileName).absolutePath();
    // An extension that names a known format wins over the filter selected in the dialog.
    std::optional<ChartFormat> format = chartFormatOf(fileName);
    if (!format) {
        // A name with another extension (or a dot of its own): the filter says what it is.
        const auto index = filters.indexOf(dialog.selectedNameFilter());
        // A filter that is not in the list gives index -1, which max raises to 0: the first format
        // is used.
        const ChartFormat chosen =
            kinds[static_cast<std::size_t>(std::max<qsizetype>(index, 0))].format;
        fileName += QLatin1Char('.') + extensionOf(chosen);
        format = chosen;
    }
    // A value returned here is the reason of a failure, shown below the main message; an empty
    // result means the file was written.
    if (const auto error =
            writeChartFile(fileName, *format, *chart, chart->chart().dates(),
                           devicePixelRatioF())) {
        QMessageBox box(
            QMessageBox::Warning, tr("Could Not Save the Chart"),
            tr("The chart could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)),
            QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("SaveFailedBox"));
        box.setInformativeText(*error);
        box.exec();
    }
}

void Form1::printChart() {
    const auto chart = picture();
    if (!chart)
        return;
    QString error;
    // A null module means printing is unavailable, and error then carries the explanation for the
    // box.
    const ExportModule* module = exportModule(&error);
    if (!module) {
        QMessageBox box(QMessageBox::Warning, tr("Could Not Print the Chart"),
                        tr("Printing is not available."), QMessageBox::Ok, this);
        box.setInformativeText(error);
        box.exec();
        return;
    }
    // Only a path is put together here, for the print step to use as its PDF file; nothing is
    // written yet.
    const QString pdfFile =
        QDir(documentsFolder())
            .filePath(chartFileName(chart->chart().dates(), extensionOf(ChartFormat::Pdf)));
    // The callback paints through references to this function's locals, so it must not be kept or
    // called after printChart returns.
    module->print(this, chart->size(), chart->title(), pdfFile, [&](QPainter& painter) {
        chart->paint(painter, ChartPicture::Device::Scalable);
    });
}

} // namespace app
