// The module itself: SVG through QSvgGenerator, and the print preview.
#include "app/export_module.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

bool writeSvg(QIODevice& device, QSize size, const QString& title, const PaintPicture& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    // A logical pixel is a pixel of a 96 dpi screen, as for the PDF.
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paint(painter);
    return painter.end();
}

// One page: the picture as large as the printable area takes it, its shape kept, in the middle.
void paintPage(QPrinter& printer, QSize size, const PaintPicture& paint) {
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF page(0, 0, printer.width(), printer.height());
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate(page.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    paint(painter);
}

void print(QWidget* parent, QSize size, const QString& title, const PaintPicture& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ExportModule", "Print Chart"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* target) { paintPage(*target, size, paint); });
    dialog.exec();
}

const ExportModule Module{ExportModule::Version, &writeSvg, &print};

} // namespace

extern "C" Q_DECL_EXPORT const ExportModule* trivaneExportModule() {
    return &Module;
}
