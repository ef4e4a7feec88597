#pragma once

#include <QColor>
#include <QLabel>

/// A legend entry: a short stroke in its curve's colour, then the curve's name in the window's
/// text colour. The curves' pure colours are the chart, but as text on the window's grey they
/// read poorly (pure green at about 1.2 : 1); the name keeps the window's contrast and the stroke
/// still ties it to its curve at a glance.
class LegendLabel final : public QLabel {
    Q_OBJECT

public:
    LegendLabel(const QString& text, const QColor& curve, QWidget* parent);

    QColor curveColour() const { return m_curve; }
    /// Where the stroke stands, in the label's logical pixels.
    QRect strokeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_curve;
};
