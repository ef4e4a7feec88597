#pragma once

#include "chart/chart_state.h"
#include "chart/date_text.h"
#include "chart/drawing_surface.h"

#include <array>
#include <string>

/// The texts of the three date boxes, as typed.
struct DateBoxes {
    std::string birth;
    std::string start;
    std::string end;
};

/// The captions of the twelve date labels beside the chart, top to bottom.
using DateLabels = std::array<std::string, 12>;

/// The Calculate action: clears the chart, reads the three dates and, when they parse and stand
/// in order (birth <= start <= end), draws the three cycles from the start date in row 0 to the
/// end date in the last row, fills the date labels, draws the centre line and records the chart
/// for the pointer readout. A text that is no date or a wrong order leaves the area cleared and
/// the labels and state as they were.
void Calculate_Click(const DateBoxes& boxes, DrawingSurface& graph, const DateText& dates,
                     DateLabels& labels, ChartState& state);
