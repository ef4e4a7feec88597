#pragma once

#include "chart/chart_state.h"
#include "chart/cycle.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace chart {

/// What happens to a cycle at a moment that matters: its value peaks, bottoms out or crosses
/// zero (the "critical day" of a cycle).
enum class EventKind { High, Low, Critical };

/// One such moment of one cycle.
struct CycleEvent {
    std::size_t cycle;   ///< index into Cycles
    EventKind kind;
    DateValue when;      ///< the moment itself, usually with a fraction of a day
    int row;             ///< the readout row nearest to it

    bool operator==(const CycleEvent&) const = default;
};

/// The moments of one cycle, in days since birth, whose phase is a whole number of quarter turns
/// (0 and a half turn: critical, a quarter: high, three quarters: low) from `fromAge` to `toAge`,
/// both included, in time order. The rate is the widened single-precision one the readout uses,
/// so the readout at such a moment shows that cycle at its peak, its bottom or its zero.
std::vector<std::pair<double, EventKind>> eventsBetween(const Cycle& cycle, double fromAge,
                                                        double toAge);

/// Every event of the three cycles on the drawn chart, from the start date to the date of its
/// last row (`rows` readout rows), in time order; at the same moment, in the order of Cycles.
/// Nothing when no chart is drawn.
std::vector<CycleEvent> chartEvents(const ChartState& state, int rows);

/// The nearest row after `row` (or before it, with `forward` false) on which an event falls.
std::optional<int> nextEventRow(const std::vector<CycleEvent>& events, int row, bool forward);

/// How many events of one kind a cycle has over the span, and the first of them.
struct EventCount {
    int count = 0;
    DateValue first = 0; ///< meaningful only with a count
};

/// Per cycle (in the order of Cycles) and per kind (in the order of EventKind).
using EventSummary = std::array<std::array<EventCount, 3>, Cycles.size()>;

EventSummary summarise(const std::vector<CycleEvent>& events);

} // namespace chart
