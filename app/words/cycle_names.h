#pragma once

#include "chart/chart_model.h"

#include <QString>

#include <cstddef>

namespace app {

/// A cycle's name in the program's language (index into chart::Cycles): the legend, the status
/// line, the pictures, the table's header and the chart's description all name the cycles from
/// here. chart/ knows them in English only.
QString cycleName(std::size_t cycle);

/// What happens to a cycle on a day that matters, as a row's name and a calendar's event say it,
/// in the program's language: "emotional critical day", "physical high".
QString eventName(std::size_t cycle, chart::EventKind kind);

} // namespace app
