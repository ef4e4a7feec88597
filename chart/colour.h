#pragma once

#include <cstdint>

namespace chart {

/// A colour laid out as 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour Black = 0x00000000;
inline constexpr Colour Red = 0x000000FF;
inline constexpr Colour Green = 0x0000FF00;
inline constexpr Colour Blue = 0x00FF0000;
} // namespace colours

/// WCAG's relative luminance, from 0 (black) to 1 (white).
double relativeLuminance(Colour colour);
/// WCAG's contrast ratio of two colours, from 1 to 21.
double contrastRatio(Colour a, Colour b);

} // namespace chart
