#pragma once

#include "chart/date_value.h"

#include <algorithm>

/// What the last drawn chart leaves for the pointer readout. All zero and not Drawn until the
/// first chart, and again after a Calculate that draws nothing. Drawn is the mark of a chart, not
/// Pixel0Day = 0, since a chart may start on day 0.
struct ChartState {
    DateValue TPerPixel = 0; ///< days per pixel row
    DateValue Pixel0Day = 0; ///< the date at row 0, the start date
    DateValue CurBDay = 0;   ///< the date of birth the chart was drawn for
    bool IsZero = false;     ///< the start date equals the end date
    bool Drawn = false;      ///< a chart stands on the area and these fields describe it

    /// The moment that row `row` of the drawing reads (a real, as the pointer gives it; rows
    /// before the first and past the last read on at the same pace). A chart that starts and ends
    /// at one moment reads that moment on every row.
    DateValue dateAt(double row) const { return Pixel0Day + TPerPixel * (IsZero ? 0.0 : row); }
    /// The last row, of a drawing `rows` high, that reads a moment of its own: a chart of one
    /// moment has it in row 0 alone.
    int lastRow(int rows) const { return IsZero ? 0 : std::max(0, rows - 1); }
};
