#pragma once

#include <string>
#include <string_view>

namespace chart {

/// A locale's text (a date, a number) to be set into a line of the window's own words. Where it
/// carries right-to-left characters (Arabic-Indic digits, direction marks, Arabic or Hebrew
/// letters), the bidirectional algorithm would let it turn the direction of the whole line and
/// reorder the words around it; wrapped in a first-strong isolate (U+2068 ... U+2069) it keeps
/// its own direction inside and leaves the line's alone. Any other text comes back unchanged.
/// UTF-8 in and out.
std::string isolateRightToLeft(std::string_view text);

} // namespace chart
