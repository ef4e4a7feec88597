#pragma once

#include "chart/colour.h"
#include "chart/marker.h"

#include <array>
#include <string_view>

namespace chart {

/// One of the three cycles counted from birth.
struct Cycle {
    std::string_view name;
    int period; ///< days; the origin of the rate and the legend's meaning, never used in arithmetic
    float rate; ///< radians per day, 2 pi / period rounded to single precision
    Colour colour;
    Colour shade;       ///< a dark shade of the colour: markers' outlines and the curve's rim
    MarkerShape marker; ///< along the curve and in the legend
    RimPattern rim;     ///< along the whole curve and in the legend
};

/// Always in this order: it is the order of drawing and of the readout. The rates are stored in
/// single precision on purpose: widened, they put a whole period a hair above a multiple of
/// 2 pi, which is what makes the score there 0 rather than -1.
inline constexpr std::array<Cycle, 3> Cycles{{
    {"Physical", 23, 0.27318197f, colours::Red, 0x000000A0, MarkerShape::Square,
     RimPattern::Dashed},
    {"Emotional", 28, 0.22439948f, colours::Green, 0x00006400, MarkerShape::Triangle,
     RimPattern::Solid},
    {"Cognitive", 33, 0.19039956f, colours::Blue, 0x00800000, MarkerShape::Diamond,
     RimPattern::Ticked},
}};

/// rate x a, with a in days since birth.
double phase(const Cycle& cycle, double a);
/// The sine of the phase, from -1 to +1.
double value(const Cycle& cycle, double a);
/// The chart column of the value on an area W pixels wide: -1 at 0, 0 at (W - 1) / 2, +1 at W - 1.
double column(const Cycle& cycle, double a, double W);
/// The value x 100 rounded toward minus infinity, a whole number from -100 to 100.
double score(const Cycle& cycle, double a);

} // namespace chart
