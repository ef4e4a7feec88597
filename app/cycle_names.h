#pragma once

#include <QString>

#include <cstddef>

/// A cycle's name in the program's language (index into chart::Cycles): the legend, the status
/// line, the pictures, the table's header and the chart's description all name the cycles from
/// here. chart/ knows them in English only.
QString cycleName(std::size_t cycle);
