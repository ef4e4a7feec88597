#pragma once

#include "chart/date_value.h"

namespace chart {

/// What the last drawn chart leaves for the pointer readout. All zero and not Drawn until the
/// first chart, and again after a Calculate that draws nothing. Drawn is the mark of a chart, not
/// Pixel0Day = 0, since a chart may start on day 0.
struct ChartState {
    DateValue TPerPixel = 0; ///< days per pixel row
    DateValue Pixel0Day = 0; ///< the date at row 0, the start date
    DateValue CurBDay = 0;   ///< the date of birth the chart was drawn for
    bool IsZero = false;     ///< the start date equals the end date
    bool Drawn = false;      ///< a chart stands on the area and these fields describe it
};

} // namespace chart
