/*
 * Finds the ages at which a cycle's phase stands on a whole quarter turn, places them on the
 * chart's rows, and searches or tallies the resulting list. chartEvents gathers what eventsBetween
 * finds for each cycle and sorts it by time; summarise relies on that order, nextEventRow does
 * not.
 */
#include "chart/cycle_events.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chart {

namespace {

constexpr double QuarterTurn = std::numbers::pi / 2;

EventKind kindOfQuarter(long long quarter) {
    // The remainder of a negative number is negative or zero in C++: quarter -1 gives -1, and
    // adding 4 before reducing again makes it 3, a low.
    switch (((quarter % 4) + 4) % 4) {
    case 1:
        return EventKind::High;
    case 3:
        return EventKind::Low;
    default:
        return EventKind::Critical;
    }
}

} // namespace

std::vector<std::pair<double, EventKind>> eventsBetween(const Cycle& cycle, double fromAge,
                                                        double toAge) {
    std::vector<std::pair<double, EventKind>> found;
    // The negated comparison also turns away NaN; infinite ages must not reach the casts to long
    // long below.
    if (!(fromAge <= toAge) || !std::isfinite(fromAge) || !std::isfinite(toAge))
        return found;
    const auto rate = static_cast<double>(cycle.rate);
    // The quarter turns are counted from the phase itself; the moment of each is then checked
    // against the ends, since the division and the product need not round the same way.
    const auto first = static_cast<long long>(std::floor(phase(cycle, fromAge) / QuarterTurn));
    const auto last = static_cast<long long>(std::ceil(phase(cycle, toAge) / QuarterTurn));
    for (long long quarter = first; quarter <= last; ++quarter) {
        const double age = static_cast<double>(quarter) * QuarterTurn / rate;
        // Floor and ceil may reach one quarter too far: at rate 0.27318 (period 23), ages 0 to 10
        // try quarters 0 to 2, and quarter 2, at day 11.5, is dropped here.
        if (age >= fromAge && age <= toAge)
            found.emplace_back(age, kindOfQuarter(quarter));
    }
    return found;
}

std::vector<CycleEvent> chartEvents(const ChartState& state, int rows) {
    std::vector<CycleEvent> events;
    if (!state.Drawn || rows <= 0)
        return events;
    const int lastRow = state.lastRow(rows);
    const DateValue start = state.Pixel0Day;
    const DateValue end = state.dateAt(lastRow);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        for (const auto& [age, kind] :
             eventsBetween(Cycles[i], start - state.CurBDay, end - state.CurBDay)) {
            const DateValue when = state.CurBDay + age;
            const double offset = state.TPerPixel > 0 ? (when - start) / state.TPerPixel : 0;
            const int row = std::clamp(static_cast<int>(std::lround(offset)), 0, lastRow);
            events.push_back({i, kind, when, row});
        }
    }
    // Events arrive cycle by cycle, so a stable sort keeps the order of Cycles at equal moments.
    std::stable_sort(events.begin(), events.end(),
                     [](const CycleEvent& a, const CycleEvent& b) { return a.when < b.when; });
    return events;
}

std::optional<int> nextEventRow(const std::vector<CycleEvent>& events, int row, bool forward) {
    std::optional<int> best;
    for (const CycleEvent& event : events) {
        // Strict comparisons skip events on the row itself, so repeated calls move on.
        if (forward ? event.row > row && (!best || event.row < *best)
                    : event.row < row && (!best || event.row > *best))
            best = event.row;
    }
    return best;
}

EventSummary summarise(const std::vector<CycleEvent>& events) {
    EventSummary summary{};
    for (const CycleEvent& event : events) {
        EventCount& count = summary[event.cycle][static_cast<std::size_t>(event.kind)];
        // The first event met supplies the date, which is the earliest only in a time-ordered
        // list.
        if (count.count++ == 0)
            count.first = event.when;
    }
    return summary;
}

} // namespace chart
