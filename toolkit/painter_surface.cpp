#include "toolkit/painter_surface.h"

#include <QPaintDevice>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

PenGeometry PenGeometry::forRaster(qreal devicePixelRatio) {
    // A cosmetic pen is measured in device pixels: one logical pixel is round(ratio) of them, and
    // at least one.
    const int width = std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
    // A wide aliased pen is centred on its coordinate; shift it so that it covers the device
    // pixels of the logical pixel, not half of each neighbour.
    const qreal shift = (width / 2) / devicePixelRatio;
    return {static_cast<qreal>(width), true, QPointF(shift, shift)};
}

PenGeometry PenGeometry::forScalable() {
    return {1, false, QPointF(0.5, 0.5)};
}

PainterSurface::PainterSurface(QPainter& painter, QSizeF inside, PenGeometry pen)
    : m_painter(painter)
    , m_inside(inside)
    , m_offset(pen.offset) {
    QPen qpen(toQColor(m_penColour));
    qpen.setCosmetic(pen.cosmetic);
    qpen.setWidthF(pen.width);
    qpen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(qpen);
}

float PainterSurface::width() const {
    return static_cast<float>(m_inside.width());
}

float PainterSurface::height() const {
    return static_cast<float>(m_inside.height());
}

void PainterSurface::clear() {
    // Out to whole device pixels: at a fractional scale the area's last row and column only
    // partly cover a device pixel, which must not keep the previous chart.
    const QTransform toDevice = m_painter.deviceTransform();
    const QRectF inside(QPointF(0, 0), m_inside);
    const QRectF covered =
        toDevice.inverted().mapRect(QRectF(toDevice.mapRect(inside).toAlignedRect()));
    m_painter.fillRect(covered, Qt::white);
    m_current = QPointF(0, 0);
}

void PainterSurface::plot(float x, float y, Colour colour) {
    segment(QPointF(x, y), QPointF(x, y), colour);
}

void PainterSurface::lineTo(float x, float y, Colour colour) {
    segment(m_current, QPointF(x, y), colour);
}

void PainterSurface::line(float x1, float y1, float x2, float y2, Colour colour) {
    segment(QPointF(x1, y1), QPointF(x2, y2), colour);
}

void PainterSurface::segment(QPointF from, QPointF to, Colour colour) {
    if (colour != m_penColour) {
        QPen pen = m_painter.pen();
        pen.setColor(toQColor(colour));
        m_painter.setPen(pen);
        m_penColour = colour;
    }
    if (from == to)
        m_painter.drawPoint(from + m_offset);
    else
        m_painter.drawLine(from + m_offset, to + m_offset);
    m_current = to;
}
