#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;
class QWidget;

namespace app {

/// SVG and printing need Qt SVG and Qt Print Support, which the window does not need to open.
/// They live in a module of their own, loaded the first time a chart is saved as SVG or printed,
/// so that the program starts without them. The module knows nothing of charts: it makes the
/// device and hands its painter back to the picture.

/// Paints the picture; the painter is active and mapped so that one unit is one logical pixel of
/// the picture, (0, 0) its top-left corner.
using PaintPicture = std::function<void(QPainter& painter)>;

/// Writes a file the print dialog chose (a full path), whole or not at all, and tells the user
/// when it could not; true when it is written. The module writes no file itself, so that a PDF
/// printed to a file is written as every file of the program is, and fails as they fail.
using SaveFile = std::function<bool(const QString& fileName, const QByteArray& bytes)>;

/// What the module offers, made by its entry (see module_loader.h).
class ExportModule {
public:
    static constexpr int Version = 4;
    static constexpr char Entry[] = "trivane_export_module";

    ExportModule() = default;
    ExportModule(const ExportModule&) = delete;
    ExportModule& operator=(const ExportModule&) = delete;
    virtual ~ExportModule() = default;

    /// Writes the picture of `size` logical pixels as SVG to an open device; false when the
    /// device takes no SVG.
    virtual bool writeSvg(QIODevice& device, QSize size, const QString& title,
                          const PaintPicture& paint) const = 0;
    /// Shows the print preview of the picture, one page fitted to the paper, and prints it from
    /// there; returns when the dialog closes. The print dialog proposes `pdfFile` (a full path)
    /// for printing to a PDF file, which is drawn into bytes and handed to `save`.
    virtual void print(QWidget* parent, QSize size, const QString& title, const QString& pdfFile,
                       const PaintPicture& paint, const SaveFile& save) const = 0;
};

extern "C" Q_DECL_EXPORT ExportModule* trivane_export_module(int version);

/// The module, loaded at the first call and kept; nothing when it cannot be loaded, and then
/// `error` says why.
const ExportModule* exportModule(QString* error);

} // namespace app
