#include "chart/chart_drawing.h"
#include "chart/cycle_events.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using chart::chartEvents;
using chart::ChartState;
using chart::CycleEvent;
using chart::Cycles;
using chart::DateBoxes;
using chart::DateLabels;
using chart::DateValue;
using chart::drawChartFromBoxes;
using chart::EventKind;
using chart::EventSummary;
using chart::nextEventRow;
using chart::summarise;

void PrintTo(const CycleEvent& event, std::ostream* out) {
    static const char* const kinds[] = {"high", "low", "critical"};
    *out << Cycles[event.cycle].name << " " << kinds[static_cast<int>(event.kind)] << " at "
         << IsoDateText().formatGeneral(event.when) << " row " << event.row;
}

namespace {

// The events found the slow way: every cycle's value sampled each minute over the span, a
// crossing where its sign changes, a high or low where it turns.
struct Found {
    std::size_t cycle;
    EventKind kind;
    DateValue when;
};

std::vector<Found> sampled(const ChartState& state, DateValue end) {
    constexpr double Minute = 1.0 / 1440;
    std::vector<Found> found;
    for (std::size_t c = 0; c < Cycles.size(); ++c) {
        const auto rate = static_cast<double>(Cycles[c].rate);
        const auto valueAt = [&](double when) { return std::sin(rate * (when - state.CurBDay)); };
        const long long minutes = std::llround((end - state.Pixel0Day) / Minute);
        for (long long i = 0; i <= minutes; ++i) {
            const double when = state.Pixel0Day + static_cast<double>(i) * Minute;
            const double before = valueAt(when - Minute);
            const double now = valueAt(when);
            const double after = valueAt(when + Minute);
            // A crossing counts in the minute it reaches zero or passes it, so a curve that starts
            // on zero at the first minute (a chart from the date of birth) has it there.
            const bool crosses = (before < 0 && now >= 0) || (before > 0 && now <= 0);
            if (now == 0 || (crosses && i > 0))
                found.push_back({c, EventKind::Critical, when});
            if (now > 0.999 && now >= before && now > after)
                found.push_back({c, EventKind::High, when});
            if (now < -0.999 && now <= before && now < after)
                found.push_back({c, EventKind::Low, when});
        }
    }
    return found;
}

struct Span {
    const char* name;
    DateBoxes boxes;
    float height = 359;
};

class DaysThatMatter : public testing::TestWithParam<Span> {};

TEST_P(DaysThatMatter, AreThoseASampledCurveShows) {
    const Span& span = GetParam();
    RecordingSurface surface(269, span.height);
    IsoDateText dates;
    DateLabels labels;
    ChartState state;
    ASSERT_TRUE(drawChartFromBoxes(span.boxes, surface, dates, labels, state).drawn());
    const int rows = static_cast<int>(span.height);
    const int lastRow = state.IsZero ? 0 : rows - 1;
    const DateValue end = state.Pixel0Day + state.TPerPixel * lastRow;

    const std::vector<CycleEvent> events = chartEvents(state, rows);
    std::vector<Found> expected = sampled(state, end);
    ASSERT_EQ(events.size(), expected.size());
    // Sampled per minute, so each event stands within a minute of its sampled one. Both lists are
    // of one cycle and kind at a time in the sampled case; match them up that way.
    std::array<std::array<int, 3>, 3> counts{};
    for (const Found& f : expected) {
        ++counts[f.cycle][static_cast<std::size_t>(f.kind)];
        const auto match = std::find_if(events.begin(), events.end(), [&](const CycleEvent& e) {
            return e.cycle == f.cycle && e.kind == f.kind && std::abs(e.when - f.when) <= 1.0 / 1440;
        });
        ASSERT_NE(match, events.end())
            << Cycles[f.cycle].name << " " << static_cast<int>(f.kind) << " sampled at "
            << dates.formatGeneral(f.when);
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const CycleEvent& event = events[i];
        if (i > 0) {
            EXPECT_LE(events[i - 1].when, event.when) << "out of time order";
        }
        // Its row is the one whose readout date is nearest, and lies on the chart.
        ASSERT_GE(event.row, 0);
        ASSERT_LE(event.row, lastRow);
        const DateValue rowDate = state.Pixel0Day + state.TPerPixel * event.row;
        if (!state.IsZero) {
            EXPECT_LE(std::abs(rowDate - event.when), state.TPerPixel / 2 + 1e-9) << event.row;
        }
    }

    const EventSummary summary = summarise(events);
    for (std::size_t c = 0; c < Cycles.size(); ++c) {
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(summary[c][k].count, counts[c][k]) << Cycles[c].name << " kind " << k;
            const auto first = std::find_if(expected.begin(), expected.end(), [&](const Found& f) {
                return f.cycle == c && static_cast<std::size_t>(f.kind) == k;
            });
            if (first != expected.end()) {
                EXPECT_NEAR(summary[c][k].first, first->when, 1.0 / 1440);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpansAndBirths, DaysThatMatter,
    testing::Values(
        Span{"QuarterOf1998", {"1960-03-15", "1998-01-01", "1998-03-31"}},
        // The curves start on zero: all three are on a critical day in the first row.
        Span{"FromBirth", {"2000-01-01", "2000-01-01", "2000-02-01"}},
        Span{"OneDay", {"1960-03-15", "1998-01-09", "1998-01-10"}},
        Span{"OneMomentOnTheDayOfBirth", {"2000-01-01", "2000-01-01", "2000-01-01"}},
        Span{"OneMomentElsewhere", {"1960-03-15", "1998-01-01", "1998-01-01"}},
        // Ten days a row: several events share a row.
        Span{"Decade", {"1970-06-01", "1990-01-01", "2000-01-01"}},
        Span{"BeforeDayZero", {"1850-07-04", "1890-01-01", "1890-03-01"}},
        Span{"TimesOfDay", {"1960-03-15 13:45", "1998-01-01 06:00", "1998-01-20 18:00"}},
        Span{"ShortArea", {"1960-03-15", "1998-01-01", "1998-12-31"}, 20}),
    [](const testing::TestParamInfo<Span>& row) { return std::string(row.param.name); });

TEST(DaysThatMatter, OnEveryChartDayOfBirthStartsOnZero) {
    ChartState state{.TPerPixel = 1, .Pixel0Day = 100, .CurBDay = 100, .Drawn = true};
    const auto events = chartEvents(state, 1);
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(events[c], (CycleEvent{c, EventKind::Critical, 100, 0}));
    EXPECT_TRUE(chartEvents(ChartState{}, 359).empty()) << "no chart, no events";
}

TEST(DaysThatMatter, NextRowSkipsRowsWithoutEventsAndStopsAtTheEnds) {
    // Two events share row 5.
    const std::vector<CycleEvent> events{{0, EventKind::High, 1, 2},
                                         {1, EventKind::Low, 2, 5},
                                         {2, EventKind::Critical, 2, 5},
                                         {0, EventKind::Critical, 3, 9}};
    const struct {
        int from;
        bool forward;
        std::optional<int> to;
    } cases[] = {{0, true, 2},  {2, true, 5},   {3, true, 5},          {5, true, 9},
                 {9, true, {}}, {20, true, {}}, {20, false, 9},        {9, false, 5},
                 {5, false, 2}, {2, false, {}}, {0, false, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(nextEventRow(events, c.from, c.forward), c.to) << c.from << " " << c.forward;
    EXPECT_EQ(nextEventRow({}, 0, true), std::nullopt);
}

} // namespace
