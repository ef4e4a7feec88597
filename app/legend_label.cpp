#include "app/legend_label.h"

#include <QPainter>

namespace {

constexpr int StrokeLength = 16;
constexpr int StrokeHeight = 7;
constexpr int Gap = 5;

} // namespace

LegendLabel::LegendLabel(const QString& text, const QColor& curve, QWidget* parent)
    : QLabel(text, parent)
    , m_curve(curve) {
    setIndent(StrokeLength + Gap);
}

QRect LegendLabel::strokeRect() const {
    return QRect(0, (height() - StrokeHeight) / 2, StrokeLength, StrokeHeight);
}

void LegendLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Outlined in the text colour, so that even the palest curve colour stands out from the
    // window.
    const QRect stroke = strokeRect();
    painter.fillRect(stroke, palette().color(QPalette::WindowText));
    painter.fillRect(stroke.adjusted(1, 1, -1, -1), m_curve);
}
