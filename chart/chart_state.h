#pragma once

#include "chart/date_value.h"

/// What the last drawn chart leaves for the pointer readout. All zero until the first chart;
/// Pixel0Day = 0 doubles as the mark that there is none.
struct ChartState {
    DateValue TPerPixel = 0; ///< days per pixel row
    DateValue Pixel0Day = 0; ///< the date at row 0, the start date
    DateValue CurBDay = 0;   ///< the date of birth the chart was drawn for
    bool IsZero = false;     ///< the start date equals the end date
};
