/*
 * Undoes the sRGB curve of each colour byte, weighs the three channels into a luminance, and sets
 * two luminances in a ratio that ignores argument order.
 */
#include "chart/colour.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

double linear(Colour colour, int shift) {
    const double c = static_cast<double>((colour >> shift) & 0xFF) / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(Colour colour) {
    return 0.2126 * linear(colour, 0) + 0.7152 * linear(colour, 8) + 0.0722 * linear(colour, 16);
}

double contrastRatio(Colour a, Colour b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: 1.05 / 0.05 = 21 against white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace chart
