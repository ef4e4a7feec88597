#pragma once

#include "chart/cycle.h"
#include "toolkit/painter_surface.h"

#include <QColor>
#include <QLabel>

namespace app {

/// A legend entry: a short piece of its curve as the chart draws it (its colour, its rim's
/// pattern, its marker shape), then the curve's name in the window's text colour. The curves'
/// pure colours are the chart, but as text on the window's grey they read poorly (pure green at
/// about 1.2 : 1); the name keeps the window's contrast, and the piece of curve ties it to its
/// curve at a glance, by its shape where colours do not tell.
class LegendLabel final : public QLabel {
    Q_OBJECT

public:
    LegendLabel(const QString& text, const chart::Cycle& cycle, QWidget* parent);

    QColor curveColour() const { return toolkit::toQColor(m_cycle.colour); }
    /// Where the piece of curve stands, in the label's logical pixels.
    QRect strokeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const chart::Cycle& m_cycle;
};

} // namespace app
