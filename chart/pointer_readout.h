#pragma once

#include "chart/chart_state.h"
#include "chart/cycle.h"
#include "chart/date_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// One name for each cycle, in the order of `Cycles`.
using CycleNames = std::array<std::string_view, Cycles.size()>;
/// One score text for each cycle, in the order of `Cycles`.
using CycleScores = std::array<std::string, Cycles.size()>;

/// The cycles' own names, as the status line gives them unless it is handed others.
inline constexpr CycleNames OwnCycleNames{Cycles[0].name, Cycles[1].name, Cycles[2].name};

/// The status line: a date, then each cycle's name and score. The readout and the window's font
/// fitting both build it here, so that the font is sized on the very texts the line will show.
std::string statusLine(std::string_view date, const CycleScores& scores,
                       const CycleNames& names = OwnCycleNames);

/// The status line for the pointer at row y of the chart (a real, as the toolkit reports it, and
/// possibly far above or below the area while a button is held): the date under the pointer and
/// the three scores. Nothing when no chart has been drawn, so the status line keeps its text.
std::optional<std::string> Graph_MouseMove(double y, const ChartState& state,
                                           const DateText& dates);
