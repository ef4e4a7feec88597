#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;
class QWidget;

/// SVG and printing need Qt SVG and Qt Print Support, which the window does not need to open.
/// They live in a module of their own, loaded the first time a chart is saved as SVG or printed,
/// so that the program starts without them. The module knows nothing of charts: it makes the
/// device and hands its painter back to the picture.

/// Paints the picture; the painter is active and mapped so that one unit is one logical pixel of
/// the picture, (0, 0) its top-left corner.
using PaintPicture = std::function<void(QPainter& painter)>;

/// What the module offers. Its version must match the program's.
struct ExportModule {
    static constexpr int Version = 2;
    int version = Version;
    /// Writes the picture of `size` logical pixels as SVG to an open device; false when the
    /// device takes no SVG.
    bool (*writeSvg)(QIODevice& device, QSize size, const QString& title,
                     const PaintPicture& paint) = nullptr;
    /// Shows the print preview of the picture, one page fitted to the paper, and prints it from
    /// there; returns when the dialog closes. The print dialog proposes `pdfFile` (a full path)
    /// for printing to a PDF file.
    void (*print)(QWidget* parent, QSize size, const QString& title, const QString& pdfFile,
                  const PaintPicture& paint) = nullptr;
};

/// The module's entry point, by this name.
#define TRIVANE_EXPORT_MODULE_ENTRY "trivaneExportModule"

/// The module, loaded at the first call; nothing when it cannot be loaded, and then `error` says
/// why.
const ExportModule* exportModule(QString* error);
