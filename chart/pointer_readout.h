#pragma once

#include "chart/chart_state.h"
#include "chart/cycle.h"
#include "chart/date_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace chart {

/// One name for each cycle, in the order of `Cycles`.
using CycleNames = std::array<std::string_view, Cycles.size()>;
/// One score text for each cycle, in the order of `Cycles`.
using CycleScores = std::array<std::string, Cycles.size()>;

/// The cycles' own names, as the status line gives them unless it is handed others.
inline constexpr CycleNames OwnCycleNames{Cycles[0].name, Cycles[1].name, Cycles[2].name};

/// The status line's own words, in the window's language: the cycles' names, and what stands
/// between a name and its score (": " in English; French puts a space before the colon, Chinese
/// and Japanese a full-width colon).
struct StatusWords {
    CycleNames names = OwnCycleNames;
    std::string_view nameEnd = ": ";
};

/// The status line: a date, then each cycle's name and score. The readout and the window's font
/// fitting both build it here, so that the font is sized on the very texts the line will show.
/// The line reads in the direction of its words, whatever the locale's date and digits are: a
/// date or score with right-to-left characters is isolated (see isolateRightToLeft), so that
/// each name still stands before its score.
std::string statusLine(std::string_view date, const CycleScores& scores,
                       const StatusWords& words = {});

/// The status line for the pointer at row y of the chart (a real, as the toolkit reports it, and
/// possibly far above or below the area while a button is held): the date under the pointer and
/// the three scores. Nothing when no chart has been drawn, so the status line keeps its text.
std::optional<std::string> readoutAt(double y, const ChartState& state, const DateText& dates,
                                     const StatusWords& words = {});

} // namespace chart
