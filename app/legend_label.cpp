/*
 * Shows a text label with a sample of its curve at the left edge. The base class paints the text,
 * kept clear by an indent, and the sample is then drawn over the space left free.
 */
#include "app/legend_label.h"

#include "chart/chart_drawing.h"

#include <QPainter>

using chart::Cycle;
using chart::drawLegendSample;
using toolkit::PainterSurface;
using toolkit::PenGeometry;

namespace {

constexpr int StrokeLength = 17;
constexpr int StrokeHeight = 7;
constexpr int Gap = 5;

} // namespace

LegendLabel::LegendLabel(const QString& text, const Cycle& cycle, QWidget* parent)
    : QLabel(text, parent)
    , m_cycle(cycle) {
    setIndent(StrokeLength + Gap);
}

QRect LegendLabel::strokeRect() const {
    // Centred by whole-number division: a label 20 pixels high puts the stroke at y = (20 - 7) / 2
    // = 6.
    return {0, (height() - StrokeHeight) / 2, StrokeLength, StrokeHeight};
}

void LegendLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Through the chart's own drawing, so the legend shows each curve as the chart does.
    const QRect stroke = strokeRect();
    // The surface is given only a size, so the painter's origin has to move to the stroke's corner
    // first.
    painter.translate(stroke.topLeft());
    PainterSurface surface(painter, QSizeF(stroke.size()),
                           PenGeometry::forRaster(devicePixelRatioF()));
    drawLegendSample(m_cycle, surface);
}
