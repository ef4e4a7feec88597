// The module itself: SVG through QSvgGenerator, and the print preview with its print dialog.
#include "app/modules/export_module.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QSvgGenerator>
#include <QToolBar>

namespace app {

namespace {

// Qt's SVG generator wrote its title and description between their tags as they were, while it
// escaped the text it draws, until a later Qt escaped them too: asked once of the Qt at hand, so
// that a title is escaped exactly once, whichever Qt the program runs on.
bool generatorEscapesTitles() {
    static const bool escapes = [] {
        QByteArray written;
        QBuffer buffer(&written);
        QSvgGenerator probe;
        probe.setOutputDevice(&buffer);
        probe.setSize(QSize(1, 1));
        probe.setTitle(QStringLiteral("&"));
        QPainter painter;
        if (painter.begin(&probe))
            painter.end();
        return written.contains("&amp;");
    }();
    return escapes;
}

QString svgText(const QString& text) {
    return generatorEscapesTitles() ? text : text.toHtmlEscaped();
}

bool writeSvgFile(QIODevice& device, QSize size, const QString& title, const PaintPicture& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    // A logical pixel is a pixel of a 96 dpi screen, as for the PDF.
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // Unescaped, a title naming "Tom & Jerry" would end the file's XML, and one naming a script
    // element would add it.
    svg.setTitle(svgText(title));
    svg.setDescription(svgText(QCoreApplication::applicationName()));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paint(painter);
    return painter.end();
}

// One page: the picture as large as the printable area takes it, its shape kept, in the middle.
bool paintPage(QPaintDevice& device, QSize size, const PaintPicture& paint) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page(0, 0, device.width(), device.height());
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate(page.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    paint(painter);
    return painter.end();
}

// The page the printer would print to its PDF file, as bytes: the paper, margins and resolution
// chosen in the dialog. Nothing when it cannot be drawn.
QByteArray pdfOfPage(const QPrinter& printer, QSize size, const PaintPicture& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        if (!paintPage(pdf, size, paint))
            return {};
    }
    return bytes;
}

// Enter in the preview's zoom or page-number box ends the edit there. Left to go on, it reaches the
// dialog, which hands it to its default button, and a zoom typed in would print.
class EnterStaysInBox final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The box handles the key as it would (and so takes the value), and nothing else does:
        // a key left unaccepted goes on to the box's parents whatever the filter answers.
        watched->event(event);
        event->accept();
        return true;
    }
};

// What the preview's Print does: Qt's print dialog, proposing the chart's own file name for a PDF,
// and then the pages the preview shows. A PDF file is not left to Qt, which writes it in place,
// over the old one, and says nothing when the disk is full: it goes to `save` as bytes, and the
// preview stays open when it could not be saved, for another name or another printer.
void printFromPreview(QPrintPreviewDialog& preview, QPrinter& printer, const QString& pdfFile,
                      QSize size, const PaintPicture& paint, const SaveFile& save) {
    QPrintDialog dialog(&printer, &preview);
    // Qt proposes the document's title in the home folder, and the chart's title (its dates in
    // the locale's form) holds slashes in many languages: a path to folders that are not there.
    if (auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        fileName != nullptr && printer.outputFileName().isEmpty())
        fileName->setText(pdfFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        if (!save(printer.outputFileName(), pdfOfPage(printer, size, paint)))
            return;
    } else if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
        pages->print();
    }
    preview.accept();
}

// Qt's preview prints only from a tool button that the keyboard never reaches: the dialog gets a
// row of buttons, Print (the default, so Enter prints) and Close, and Ctrl+P prints as it does in
// the window. The toolbar's own Print does the same.
void addPrintButtons(QPrintPreviewDialog& preview, QPrinter& printer, const QString& pdfFile,
                     QSize size, const PaintPicture& paint, const SaveFile& save) {
    const auto printNow = [&preview, &printer, pdfFile, size, &paint, &save] {
        printFromPreview(preview, printer, pdfFile, size, paint, save);
    };
    // Qt puts its Print last on the toolbar.
    if (auto* toolbar = preview.findChild<QToolBar*>();
        toolbar != nullptr && !toolbar->actions().isEmpty()) {
        QAction* print = toolbar->actions().constLast();
        QObject::disconnect(print, &QAction::triggered, &preview, nullptr);
        QObject::connect(print, &QAction::triggered, &preview, printNow);
        print->setShortcut(QKeySequence::Print);
        // On the dialog as well: the toolbar hides what does not fit in a narrow dialog, and a
        // hidden tool button takes no shortcut.
        preview.addAction(print);
        auto* filter = new EnterStaysInBox(&preview);
        for (QWidget* box : toolbar->findChildren<QLineEdit*>())
            box->installEventFilter(filter);
        for (QWidget* box : toolbar->findChildren<QComboBox*>())
            box->installEventFilter(filter);
    }

    auto* buttons = new QDialogButtonBox(&preview);
    buttons->setObjectName(QStringLiteral("PrintButtons"));
    const int margin = preview.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    buttons->setContentsMargins(margin, margin, margin, margin);
    QPushButton* print = buttons->addButton(QCoreApplication::translate("ExportModule", "&Print"),
                                            QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("PrintButton"));
    print->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close);
    QObject::connect(print, &QPushButton::clicked, &preview, printNow);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &preview, &QDialog::reject);
    if (QLayout* layout = preview.layout())
        layout->addWidget(buttons);
}

void printPreview(QWidget* parent, QSize size, const QString& title, const QString& pdfFile,
                  const PaintPicture& paint, const SaveFile& save) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ExportModule", "Print Chart"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* target) { paintPage(*target, size, paint); });
    addPrintButtons(dialog, printer, pdfFile, size, paint, save);
    dialog.exec();
}

class QtExportModule final : public ExportModule {
public:
    bool writeSvg(QIODevice& device, QSize size, const QString& title,
                  const PaintPicture& paint) const override {
        return writeSvgFile(device, size, title, paint);
    }
    void print(QWidget* parent, QSize size, const QString& title, const QString& pdfFile,
               const PaintPicture& paint, const SaveFile& save) const override {
        printPreview(parent, size, title, pdfFile, paint, save);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT ExportModule* trivane_export_module(int version) {
    return version == ExportModule::Version ? new QtExportModule : nullptr;
}

} // namespace app
