#pragma once

#include "chart/chart_state.h"
#include "chart/date_text.h"

#include <optional>
#include <string>

/// The status line for the pointer at row y of the chart (a real, as the toolkit reports it, and
/// possibly far above or below the area while a button is held): the date under the pointer and
/// the three scores. Nothing when no chart has been drawn, so the status line keeps its text.
std::optional<std::string> Graph_MouseMove(double y, const ChartState& state,
                                           const DateText& dates);
