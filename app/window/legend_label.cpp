/*
 * Draws a legend entry as an ordinary label whose indent leaves room on the left, where paintEvent
 * then adds the curve sample.
 */
#include "app/window/legend_label.h"

#include "app/layout/window_layout.h"
#include "chart/chart_drawing.h"

#include <QPainter>

namespace app {

using chart::Cycle;
using chart::drawLegendSample;
using toolkit::PainterSurface;
using toolkit::PenGeometry;

// The label keeps a reference to cycle, not a copy, so the cycle must outlive it.
LegendLabel::LegendLabel(const QString& text, const Cycle& cycle, QWidget* parent)
    : QLabel(text, parent)
    , m_cycle(cycle) {
    setIndent(WindowLayout::LegendStroke.width() + WindowLayout::LegendStrokeGap);
}

QRect LegendLabel::strokeRect() const {
    const QSize stroke = WindowLayout::LegendStroke;
    // Centred vertically in whole pixels: a label 21 high and a stroke 10 high give y = 5.
    return {QPoint(0, (height() - stroke.height()) / 2), stroke};
}

void LegendLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Through the chart's own drawing, so the legend shows each curve as the chart does.
    const QRect stroke = strokeRect();
    painter.translate(stroke.topLeft());
    PainterSurface surface(painter, QSizeF(stroke.size()),
                           PenGeometry::forRaster(devicePixelRatioF()));
    drawLegendSample(m_cycle, surface);
}

} // namespace app
