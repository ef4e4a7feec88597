#pragma once

#include <array>
#include <string_view>

namespace chart {

/// The shapes that tell the curves apart without their colours: repeated along each curve and
/// drawn beside its name in the legend. Outlines alone differ, so a shape still reads where its
/// fill is pale to an eye that sees the colour differently.
enum class MarkerShape { Square, Triangle, Diamond };

/// How a curve is edged in its dark shade along its whole length, so that it can be followed
/// between its markers without its colour: a rim without a break on both sides of its line, short
/// dashes of rim on both sides, or short ticks across it.
enum class RimPattern { Solid, Dashed, Ticked };

/// A marker as pixels, centred on the middle one: '#' its outline, 'o' its inside, '.' not part
/// of it. Whole pixels rather than a drawn outline, so that every device and toolkit version
/// draws the same shape.
using MarkerPixels = std::array<std::string_view, 7>;
inline constexpr int MarkerRadius = 3;

constexpr MarkerPixels markerPixels(MarkerShape shape) {
    switch (shape) {
    case MarkerShape::Square:
        return {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#ooo#.", ".#####.", "......."};
    case MarkerShape::Triangle:
        return {"...#...", "..#o#..", "..#o#..", ".#ooo#.", ".#ooo#.", "#ooooo#", "#######"};
    case MarkerShape::Diamond:
        break;
    }
    return {"...#...", "..#o#..", ".#ooo#.", "#ooooo#", ".#ooo#.", "..#o#..", "...#..."};
}

} // namespace chart
