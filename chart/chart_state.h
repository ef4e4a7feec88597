#pragma once

#include "chart/date_value.h"

namespace chart {

/// What the last drawn chart leaves behind, so that whatever reads the chart afterwards (the
/// pointer readout, the arrow keys, the rows a screen reader walks, the chart's sound) can turn a
/// pixel row back into a moment and the cycles' scores there without drawing it again. Row y of
/// the drawing, counted from 0 at the top, stands for the moment Pixel0Day + TPerPixel * y, and
/// the cycles stand at that moment minus CurBDay days of age.
///
/// All zero and not Drawn until the first chart, and again after a Calculate that draws nothing.
/// Drawn is the mark of a chart, not Pixel0Day = 0, since a chart may start on day 0.
struct ChartState {
    /// How many days one pixel row spans: the span from start to end over the rows less one, so
    /// that the last row is the end date itself. A fraction of a day on a chart of a few days,
    /// many days on one of years. On a chart of no span it is 1/H, and IsZero says why.
    DateValue TPerPixel = 0;
    /// The moment at row 0, the top of the chart: the start date, with its time of day when one
    /// was typed.
    DateValue Pixel0Day = 0;
    /// The date of birth the chart was drawn for: every cycle counts its days from it.
    DateValue CurBDay = 0;
    /// Start and end are the same moment, so the chart spans no time: each curve is one point in
    /// row 0, and every row reads as row 0 rather than as a moment after the end.
    bool IsZero = false;
    /// A chart stands on the area and the fields above describe it; false before the first chart
    /// and after a Calculate that drew nothing, when the other fields are zero.
    bool Drawn = false;
};

} // namespace chart
