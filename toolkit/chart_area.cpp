#include "toolkit/chart_area.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ChartArea::ChartArea(QWidget* parent)
    : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

float ChartArea::width() const {
    return static_cast<float>(QWidget::width() - 2 * Border);
}

float ChartArea::height() const {
    return static_cast<float>(QWidget::height() - 2 * Border);
}

void ChartArea::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize size(static_cast<int>(std::ceil(width() * ratio)),
                     static_cast<int>(std::ceil(height() * ratio)));
    if (m_image.size() == size && m_image.devicePixelRatio() == ratio)
        return;
    // A new size or screen scale starts a new drawing: the old pixels would not map onto it.
    finishDrawing();
    m_image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
}

const QImage& ChartArea::image() const {
    finishDrawing();
    return m_image;
}

void ChartArea::finishDrawing() const {
    if (m_painter.isActive())
        m_painter.end();
}

void ChartArea::clear() {
    ensureImage();
    finishDrawing();
    m_image.fill(Qt::white);
    m_current = QPointF(0, 0);
    update();
}

void ChartArea::plot(float x, float y, Colour colour) {
    drawSegment(QPointF(x, y), QPointF(x, y), colour);
}

void ChartArea::lineTo(float x, float y, Colour colour) {
    drawSegment(m_current, QPointF(x, y), colour);
}

void ChartArea::line(float x1, float y1, float x2, float y2, Colour colour) {
    drawSegment(QPointF(x1, y1), QPointF(x2, y2), colour);
}

void ChartArea::drawSegment(QPointF from, QPointF to, Colour colour) {
    if (!m_painter.isActive())
        beginDrawing();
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

// One painter, one pen and one update serve every segment drawn until the image is next shown
// or read: a chart is about a thousand segments.
void ChartArea::beginDrawing() {
    ensureImage();
    m_painter.begin(&m_image);
    // A cosmetic pen is measured in device pixels: one logical pixel is round(ratio) of them,
    // and at least one, so the line stays solid and sharp at 1.25 as at 2.
    const qreal ratio = m_image.devicePixelRatio();
    const int penWidth = std::max(1, static_cast<int>(std::lround(ratio)));
    QPen pen(toQColor(m_penColour));
    pen.setCosmetic(true);
    pen.setWidth(penWidth);
    pen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(pen);
    // A wide aliased pen is centred on its coordinate; shift it so that it covers the device
    // pixels of the logical pixel, not half of each neighbour.
    const qreal shift = (penWidth / 2) / ratio;
    m_offset = QPointF(shift, shift);
    update();
}

void ChartArea::paintEvent(QPaintEvent*) {
    ensureImage();
    finishDrawing();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(QPointF(Border, Border), m_image);
}

void ChartArea::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(event->position().y() - Border);
}

void ChartArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ensureImage();
}
