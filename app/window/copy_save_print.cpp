#include "app/window/copy_save_print.h"

#include "app/modules/export_module.h"
#include "app/output/chart_file.h"
#include "app/output/chart_file_name.h"
#include "app/output/chart_table.h"
#include "app/store/file_writer.h"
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

namespace {

QString filterOf(const ChartFormatInfo& kind) {
    return descriptionOf(kind.format) + QStringLiteral(" (*.") + extensionOf(kind.format) +
           QLatin1Char(')');
}

} // namespace

CopySavePrint::CopySavePrint(QWidget& window, Picture picture)
    : QObject(&window)
    , m_window(window)
    , m_picture(std::move(picture)) {}

void CopySavePrint::copy() {
    const auto chart = m_picture();
    if (!chart)
        return;
    const QImage image = chart->image(m_window.devicePixelRatioF());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), png);
    mime->setImageData(image);
    // A span too long for a table is copied as its picture alone; Save As says why, should the
    // table be asked for there.
    if (!tooLongForTable(chart->chart().dates()))
        mime->setText(tabTable(chart->chart(), chart->dateText()));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void CopySavePrint::saveAs() {
    const auto chart = m_picture();
    if (!chart)
        return;
    if (m_saveFolder.isEmpty()) {
        m_saveFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (m_saveFolder.isEmpty() || !QFileInfo(m_saveFolder).isDir())
            m_saveFolder = QDir::homePath();
    }
    QStringList filters;
    const auto kinds = chartFormats();
    for (const ChartFormatInfo& kind : kinds)
        filters.append(filterOf(kind));

    QFileDialog dialog(&m_window, tr("Save Chart As"));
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
    dialog.setDefaultSuffix(extensionOf(kinds.front().format));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    QString fileName = dialog.selectedFiles().constFirst();
    m_saveFolder = QFileInfo(fileName).absolutePath();
    std::optional<ChartFormat> format = chartFormatOf(fileName);
    if (!format) {
        // A name with another extension (or a dot of its own): the filter says what it is.
        const auto index = filters.indexOf(dialog.selectedNameFilter());
        const ChartFormat chosen =
            kinds[static_cast<std::size_t>(std::max<qsizetype>(index, 0))].format;
        fileName += QLatin1Char('.') + extensionOf(chosen);
        format = chosen;
    }
    QString error;
    const auto bytes = chartFileBytes(*format, *chart, chart->chart().dates(),
                                      m_window.devicePixelRatioF(), error);
    if (!bytes)
        tellNotSaved(fileName, error);
    else
        save(fileName, *bytes);
}

bool CopySavePrint::save(const QString& fileName, const QByteArray& bytes) {
    // A named pipe with no reader would hold the window until one came. Written in the
    // background instead, the bytes would wait on a reader that may never come, past the window's
    // closing, with no one left to hear that they failed: the window refuses at once, and says
    // so, where the command line waits as any tool in a pipeline does.
    const std::optional<QString> error =
        bytes.isEmpty() ? std::optional<QString>(QCoreApplication::translate(
                              "ChartFile", "The chart could not be drawn in this format."))
                        : writeFileWhole(fileName, bytes, PipeReader::Required);
    if (error)
        tellNotSaved(fileName, *error);
    return !error;
}

void CopySavePrint::tellNotSaved(const QString& fileName, const QString& reason) {
    QMessageBox box(
        QMessageBox::Warning, tr("Could Not Save the Chart"),
        tr("The chart could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)),
        QMessageBox::Ok, &m_window);
    box.setObjectName(QStringLiteral("SaveFailedBox"));
    box.setInformativeText(reason);
    box.exec();
}

void CopySavePrint::print() {
    const auto chart = m_picture();
    if (!chart)
        return;
    QString error;
    const ExportModule* module = exportModule(&error);
    if (!module) {
        QMessageBox box(QMessageBox::Warning, tr("Could Not Print the Chart"),
                        tr("Printing is not available."), QMessageBox::Ok, &m_window);
        box.setInformativeText(error);
        box.exec();
        return;
    }
    const QString pdfFile =
        QDir(documentsFolder())
            .filePath(chartFileName(chart->chart().dates(), extensionOf(ChartFormat::Pdf)));
    module->print(
        &m_window, chart->size(), chart->title(), pdfFile,
        [&](QPainter& painter) { chart->paint(painter, ChartPicture::Device::Scalable); },
        [this](const QString& fileName, const QByteArray& bytes) { return save(fileName, bytes); });
}

} // namespace app
