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
    , m_offset(pen.offset)
    , m_joinsSegments(!pen.cosmetic) {
    QPen qpen(toQColor(m_penColour));
    qpen.setCosmetic(pen.cosmetic);
    qpen.setWidthF(pen.width);
    qpen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(qpen);
}

PainterSurface::~PainterSurface() {
    drawRun();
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
    const bool continues = m_joinsSegments && from == m_current && colour == m_penColour &&
                           !m_run.isEmpty() && from != to;
    if (!continues)
        drawRun();
    if (colour != m_penColour) {
        QPen pen = m_painter.pen();
        pen.setColor(toQColor(colour));
        m_painter.setPen(pen);
        m_penColour = colour;
    }
    if (m_joinsSegments) {
        if (m_run.isEmpty())
            m_run.moveTo(from + m_offset);
        if (from != to)
            m_run.lineTo(to + m_offset);
    } else if (from == to) {
        m_painter.drawPoint(from + m_offset);
    } else {
        m_painter.drawLine(from + m_offset, to + m_offset);
    }
    m_current = to;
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
