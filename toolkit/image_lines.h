#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QTransform>

class QPainter;

namespace toolkit {

/// One-pixel lines written straight into the rows of a 32-bit image, each on the very pixels that
/// Qt's raster engine covers with an aliased cosmetic pen one device pixel wide and square caps.
///
/// The engine blends each pixel of such a line through the painter's composition, one call a
/// pixel, and the chart of the longest span lays down over half a million of them: most of a
/// Calculate went there. The chart's colours are opaque, so a blend only ever stores the colour;
/// here it is stored. A line whose ends the engine would first cut to the image (one reaching
/// more than a pixel beyond it) or that shrinks to a point on the device is not taken, and goes
/// to the painter as before.
class ImageLines {
public:
    /// The image a painter draws on, where the lines of its pen can be written here: a 32-bit RGB
    /// image, a solid cosmetic pen one device pixel wide with square caps, and no clip, rotation,
    /// opacity, composition or antialiasing that would change the engine's pixels; else null.
    static QImage* writableImage(QPainter& painter);

    /// The painter's image (from writableImage), and its transform to device pixels.
    ImageLines(QImage& image, const QTransform& toDevice);

    /// Writes the line from `from` to `to` (the painter's coordinates) in an opaque colour, or
    /// returns false, writing nothing, where the painter must draw it.
    bool draw(QPointF from, QPointF to, QRgb colour);

private:
    void writeAlongX(int x1, int y1, int x2, int y2, QRgb colour);
    void writeAlongY(int x1, int y1, int x2, int y2, QRgb colour);
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(m_bits + m_bytesPerLine * y); }

    QTransform m_toDevice;
    bool m_identity; ///< a logical pixel is a device pixel: nothing to map
    uchar* m_bits;
    qsizetype m_bytesPerLine;
    int m_width;
    int m_height;
};

} // namespace toolkit
