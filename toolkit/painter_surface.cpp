#include "toolkit/painter_surface.h"

#include <QPaintDevice>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

using chart::Colour;
using chart::MarkerPixels;
using chart::markerPixels;
using chart::MarkerRadius;
using chart::MarkerShape;

namespace toolkit {

PenGeometry PenGeometry::forRaster(qreal devicePixelRatio) {
    // A cosmetic pen is measured in device pixels: one logical pixel is round(ratio) of them, and
    // at least one.
    const int width = std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
    // A wide aliased pen is centred on its coordinate; shift it so that it covers the device
    // pixels of the logical pixel, not half of each neighbour: by the whole device pixels of
    // half its width.
    const int wholeHalf = width / 2;
    const qreal shift = wholeHalf / devicePixelRatio;
    return {static_cast<qreal>(width), true, QPointF(shift, shift)};
}

PenGeometry PenGeometry::forScalable() {
    return {1, false, QPointF(0.5, 0.5)};
}

PainterSurface::PainterSurface(QPainter& painter, QSizeF inside, PenGeometry pen)
    : m_painter(painter)
    , m_inside(inside)
    , m_offset(pen.offset)
    , m_snapPoints(pen.cosmetic)
    , m_joinsSegments(!pen.cosmetic) {
    QPen qpen(toQColor(m_penColour));
    qpen.setCosmetic(pen.cosmetic);
    qpen.setWidthF(pen.width);
    qpen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(qpen);
}

PainterSurface::~PainterSurface() {
    if (m_painter.isActive())
        flush();
}

void PainterSurface::flush() {
    m_imageLines.reset();
    if (!m_lines.isEmpty())
        drawLines();
    m_lines.clear();
    drawRun();
}

void PainterSurface::addLine(const QLineF& line) {
    // Whether lines go straight into an image is settled afresh after anything else is drawn, so
    // that it always answers to the painter as it stands.
    if (!m_imageLines && m_lines.isEmpty()) {
        if (QImage* image = ImageLines::writableImage(m_painter))
            m_imageLines.emplace(*image, m_painter.deviceTransform());
    }
    if (!m_imageLines) {
        m_lines.append(line);
        return;
    }
    if (!m_imageLines->draw(line.p1(), line.p2(), m_penRgb))
        m_painter.drawLine(line);
}

void PainterSurface::drawLines() {
    // Qt's raster engine writes a one-pixel line straight into an image only while the painter has
    // a rectangular clip of its own; without one it hands every pixel to its span filler, which is
    // several times slower on a chart of the longest span. The engine cuts any clip to the image,
    // so one far larger than the image changes no pixel. A widget's painter carries the region
    // being repainted, and a caller's own clip stays as it is.
    if (m_painter.hasClipping() || m_painter.device()->devType() != QInternal::Image) {
        m_painter.drawLines(m_lines);
        return;
    }
    constexpr qreal Far = 1 << 20;
    m_painter.save();
    m_painter.setClipRect(QRectF(-Far, -Far, 2 * Far, 2 * Far));
    m_painter.drawLines(m_lines);
    m_painter.restore();
}

float PainterSurface::width() const {
    return static_cast<float>(m_inside.width());
}

float PainterSurface::height() const {
    return static_cast<float>(m_inside.height());
}

void PainterSurface::clear() {
    m_run.clear();
    // Out to whole device pixels: at a fractional scale the area's last row and column only
    // partly cover a device pixel, which must not keep the previous chart.
    const QTransform toDevice = m_painter.deviceTransform();
    const QRectF inside(QPointF(0, 0), m_inside);
    const QRectF covered =
        toDevice.inverted().mapRect(QRectF(toDevice.mapRect(inside).toAlignedRect()));
    m_lines.clear();
    m_painter.fillRect(covered, Qt::white);
    m_current = QPointF(0, 0);
}

namespace {

// The chart hands its coordinates over in single precision; Qt takes them in double.
QPointF pointOf(float x, float y) {
    return {static_cast<qreal>(x), static_cast<qreal>(y)};
}

} // namespace

void PainterSurface::plot(float x, float y, Colour colour) {
    segment(pointOf(x, y), pointOf(x, y), colour);
}

void PainterSurface::lineTo(float x, float y, Colour colour) {
    segment(m_current, pointOf(x, y), colour);
}

void PainterSurface::line(float x1, float y1, float x2, float y2, Colour colour) {
    segment(pointOf(x1, y1), pointOf(x2, y2), colour);
}

QPointF PainterSurface::pointToDraw(QPointF at) const {
    if (!m_snapPoints)
        return at;
    // A point takes the device pixel nearest to it, as the lines' ends do. Qt 6.4 draws a
    // one-pixel point there, but Qt 6.8 takes the pixel the point falls in, one to the left or up
    // of it from half a pixel on. Handed a quarter past that pixel's corner, both draw the same.
    const QTransform& toDevice = m_painter.deviceTransform();
    const QPointF device = toDevice.map(at);
    const QPointF snapped(std::floor(device.x() + 0.5) + 0.25, std::floor(device.y() + 0.5) + 0.25);
    return toDevice.inverted().map(snapped);
}

void PainterSurface::segment(QPointF from, QPointF to, Colour colour) {
    const bool continues = m_joinsSegments && from == m_current && colour == m_penColour &&
                           !m_run.isEmpty() && from != to;
    if (!continues)
        drawRun();
    if (colour != m_penColour) {
        flush();
        QPen pen = m_painter.pen();
        pen.setColor(toQColor(colour));
        m_painter.setPen(pen);
        m_penColour = colour;
        m_penRgb = pen.color().rgb();
    }
    if (m_joinsSegments) {
        if (m_run.isEmpty())
            m_run.moveTo(from + m_offset);
        if (from != to)
            m_run.lineTo(to + m_offset);
    } else if (from == to) {
        flush();
        m_painter.drawPoint(pointToDraw(from + m_offset));
    } else {
        addLine(QLineF(from + m_offset, to + m_offset));
    }
    m_current = to;
}

void PainterSurface::marker(float x, float y, MarkerShape shape, Colour outline, Colour inside) {
    flush();
    // Runs of whole logical pixels, so the shape is the same on every device and at every scale.
    const MarkerPixels pixels = markerPixels(shape);
    const qreal left = std::floor(static_cast<qreal>(x)) - MarkerRadius;
    const qreal top = std::floor(static_cast<qreal>(y)) - MarkerRadius;
    for (std::size_t row = 0; row < pixels.size(); ++row) {
        const std::string_view line = pixels[row];
        std::size_t from = 0;
        while (from < line.size()) {
            std::size_t to = from;
            while (to < line.size() && line[to] == line[from])
                ++to;
            if (line[from] != '.') {
                const QRectF run(left + static_cast<qreal>(from), top + static_cast<qreal>(row),
                                 static_cast<qreal>(to - from), 1);
                m_painter.fillRect(run, toQColor(line[from] == '#' ? outline : inside));
            }
            from = to;
        }
    }
}

void PainterSurface::drawRun() {
    if (m_run.isEmpty())
        return;
    if (m_run.elementCount() == 1)
        m_painter.drawPoint(m_run.currentPosition());
    else
        m_painter.strokePath(m_run, m_painter.pen());
    m_run.clear();
}

} // namespace toolkit
