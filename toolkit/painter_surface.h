#pragma once

#include "chart/drawing_surface.h"
#include "toolkit/image_lines.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace toolkit {

/// A colour of the chart (0x00BBGGRR) as Qt has it.
inline QColor toQColor(chart::Colour colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

/// How a one-pixel line of the chart is laid on a device: the pen's width, and the shift that
/// makes the pen cover the pixel at a coordinate rather than straddle its edge.
struct PenGeometry {
    qreal width = 1; ///< in device pixels when cosmetic, else in logical units
    bool cosmetic = true;
    QPointF offset; ///< added to every coordinate, in logical units

    /// A raster image at a device pixel ratio, as the screen shows it: whole device pixels, so a
    /// line stays solid and sharp at 1.25 as at 2.
    static PenGeometry forRaster(qreal devicePixelRatio);
    /// A scalable device (a vector file, a printer): one logical unit wide, laid over the logical
    /// pixel's square, so it scales with the page rather than thinning to one printer dot.
    static PenGeometry forScalable();
};

/// The chart's drawing on whatever a QPainter paints: the screen's image, an exported image, a
/// vector file or a printed page all draw the chart through this one class, so they agree line for
/// line. The painter is active on its device and mapped so that one logical unit is one pixel of
/// the chart's area, (0, 0) its top-left corner; the surface leaves the painter's transform alone.
class PainterSurface : public chart::DrawingSurface {
public:
    /// inside: the area's size in logical units (W and H of the chart).
    PainterSurface(QPainter& painter, QSizeF inside, PenGeometry pen);
    ~PainterSurface() override;
    Q_DISABLE_COPY_MOVE(PainterSurface)

    /// Draws the lines still held back; whoever ends the painter before the surface calls it.
    void flush();

    float width() const override;
    float height() const override;
    void clear() override;
    void plot(float x, float y, chart::Colour colour) override;
    void lineTo(float x, float y, chart::Colour colour) override;
    void line(float x1, float y1, float x2, float y2, chart::Colour colour) override;
    void marker(float x, float y, chart::MarkerShape shape, chart::Colour outline,
                chart::Colour inside) override;

private:
    void segment(QPointF from, QPointF to, chart::Colour colour);
    void addLine(const QLineF& line);
    QPointF pointToDraw(QPointF at) const;
    void drawRun();
    void drawLines();

    QPainter& m_painter;
    QSizeF m_inside;
    chart::Colour m_penColour = chart::colours::Black;
    QRgb m_penRgb = toQColor(chart::colours::Black).rgb();
    QPointF m_offset;
    bool m_snapPoints;
    QPointF m_current;
    /// On a scalable device each curve goes out as one path rather than a line a row, so that a
    /// vector file holds curves, not a thousand pieces; a raster keeps its pixels line by line.
    bool m_joinsSegments = false;
    QPainterPath m_run; ///< the segments joined so far, in the pen's colour
    // Lines of one colour are handed to the painter together: a chart of the longest span draws
    // several thousand, and one call each costs more than drawing them.
    QList<QLineF> m_lines;
    /// Where lines go straight into the painter's image rather than through m_lines.
    std::optional<ImageLines> m_imageLines;
};

} // namespace toolkit
