#pragma once

#include "chart/chart_drawing.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace app {

/// The window's fixed layout, in one place: where each control stands, by the object name it
/// carries, and the order Tab visits them in. The window places its controls from here, the
/// picture of a chart spaces its date labels as the window does, and the tests hold the table to
/// its rules (inside the window, no overlaps, each date label at its chart row) rather than to
/// copies of its numbers.
struct WindowLayout {
    /// A control's object name and its place in the window, in logical pixels.
    struct Place {
        QString name;
        QRect rect;
    };

    QRect window; ///< the window's client area, where it opens on the screen
    Place birthCaption;
    Place birth;
    Place startCaption;
    Place start;
    Place endCaption;
    Place end;
    Place calculate;
    std::array<Place, 3> legends; ///< one a cycle, in the order of Cycles
    Place chart;                  ///< the chart area, its frame included
    std::array<Place, chart::DateLabelCount> dateLabels;
    Place status;
    /// The object names of the controls that take the focus, in the order Tab visits them.
    std::vector<QString> tabOrder;

    /// A legend's piece of curve, and the room between it and the curve's name; a picture of the
    /// chart draws its legend with the same.
    static constexpr QSize LegendStroke{17, 7};
    static constexpr int LegendStrokeGap = 5;

    /// The chart's drawing inside the area's frame, in logical pixels: the size a chart has in
    /// the window, and the one a file gets unless asked for another.
    QSize chartInside() const;

    /// Every place in the table.
    std::vector<Place> places() const;
};

/// The one layout of the window.
const WindowLayout& windowLayout();

} // namespace app
