#include "chart/chart_drawing.h"
#include "chart/chart_model.h"
#include "chart/cycle.h"
#include "chart/pointer_readout.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using chart::calendarDay;
using chart::ChartDates;
using chart::ChartModel;
using chart::CycleEvent;
using chart::Cycles;
using chart::DateValue;
using chart::EventKind;
using chart::EventSummary;
using chart::readoutAt;
using chart::value;

void PrintTo(const CycleEvent& event, std::ostream* out) {
    static const char* const kinds[] = {"high", "low", "critical"};
    *out << Cycles[event.cycle].name << " " << kinds[static_cast<int>(event.kind)] << " on "
         << IsoDateText().formatShortDate(event.day) << " row " << event.row;
}

namespace {

// The window's drawing: 359 rows.
constexpr double H = 359;

struct Span {
    const char* name;
    ChartDates dates;
};

void PrintTo(const Span& span, std::ostream* out) {
    *out << span.name;
}

const DateValue Birth = iso(1960, 3, 15);

// From a day to a century, with and without a time of day, so that a row lasts from four minutes
// to about a hundred days.
const Span Spans[] = {
    {"one day", {Birth, iso(2027, 1, 1), iso(2027, 1, 2)}},
    {"a week", {Birth, iso(2027, 1, 1), iso(2027, 1, 8)}},
    {"14 days", {Birth, iso(2027, 1, 1), iso(2027, 1, 15)}},
    {"90 days", {Birth, iso(2027, 1, 1), iso(2027, 3, 31)}},
    {"90 days from noon", {Birth, iso(2027, 1, 1, 12), iso(2027, 3, 31, 18, 30)}},
    {"a row a day", {Birth, iso(2027, 1, 1), iso(2027, 1, 1) + H - 1}},
    {"a year", {Birth, iso(2027, 1, 1), iso(2027, 12, 31)}},
    {"10 years", {Birth, iso(2020, 1, 1), iso(2029, 12, 31)}},
    {"100 years", {Birth, iso(1960, 3, 15), iso(2060, 3, 14)}},
    {"born at a quarter to two", {iso(1960, 3, 15, 13, 45), iso(2027, 1, 1), iso(2027, 3, 31)}},
    {"from day 0", {0, 0, 400}},
};

class EverySpan : public testing::TestWithParam<Span> {
protected:
    ChartModel chart{GetParam().dates, H};
    IsoDateText texts;
};

// The readout on a label's tick row names the label's day, on every span; where a row lasts a
// day or less the label keeps the date a twelfth of the span on, and its tick stands on the row
// nearest its place among those that read that day.
TEST_P(EverySpan, TicksReadTheirLabelsDays) {
    const ChartDates& dates = GetParam().dates;
    const chart::DateLabels labels = chart::labelTexts(chart, texts);
    const double interval = (dates.end - dates.start) / 12;
    for (std::size_t i = 0; i < chart::DateLabelCount; ++i) {
        const auto [day, row] = chart.labels()[i];
        ASSERT_GE(row, 0);
        ASSERT_LE(row, chart.lastRow());
        EXPECT_EQ(readoutAt(row, chart.state(), texts)->substr(0, 10), labels[i]) << i;
        EXPECT_EQ(chart.dayAt(row), day) << i;
        const double place = static_cast<double>(i) * (H - 1) / 12;
        if (chart.state().TPerPixel <= 1) {
            EXPECT_EQ(day, calendarDay(dates.start + interval * static_cast<double>(i))) << i;
            for (int other = 0; other <= chart.lastRow(); ++other) {
                if (chart.dayAt(other) == day) {
                    EXPECT_LE(std::abs(row - place), std::abs(other - place) + 0.5) << i;
                }
            }
        } else {
            EXPECT_EQ(row, std::lround(place)) << i;
        }
    }
}

// Page Down goes from tick to tick, then to the last row; Page Up back the same way to row 0.
TEST_P(EverySpan, PagesGoFromTickToTick) {
    const std::vector<int> ticks = chart.tickRows();
    ASSERT_FALSE(ticks.empty());
    std::vector<int> down;
    for (int row = 0; row != chart.lastRow();) {
        row = chart.pageFrom(row, true);
        down.push_back(row);
        ASSERT_LE(down.size(), 13u);
    }
    std::vector<int> expected(ticks.begin() + 1, ticks.end());
    if (expected.empty() || expected.back() != chart.lastRow())
        expected.push_back(chart.lastRow());
    EXPECT_EQ(down, expected);

    std::vector<int> up;
    for (int row = chart.lastRow(); row != 0;) {
        row = chart.pageFrom(row, false);
        up.push_back(row);
        ASSERT_LE(up.size(), 13u);
    }
    std::vector<int> back(ticks.rbegin(), ticks.rend());
    if (ticks.back() == chart.lastRow())
        back.erase(back.begin());
    EXPECT_EQ(up, back);
}

// The days that matter, worked out another way: each day of the span (and two beyond each end)
// scored at its sample moment, as the table of days gives it; a high is a day above both
// neighbours (the first of two equal), a low one below both, and where the sign changes between
// two days the one nearer zero is the critical day.
std::vector<std::tuple<DateValue, std::size_t, EventKind>> wholeDays(const ChartModel& chart) {
    std::vector<std::tuple<DateValue, std::size_t, EventKind>> found;
    const DateValue first = chart.dayAt(0);
    const DateValue last = chart.dayAt(chart.lastRow());
    for (std::size_t c = 0; c < Cycles.size(); ++c) {
        const auto v = [&](DateValue day) {
            return value(Cycles[c], chart.sampleOf(day) - chart.dates().birth);
        };
        for (DateValue day = first - 1; day <= last + 1; ++day) {
            const bool in = day >= first && day <= last;
            if (in && v(day) > v(day - 1) && v(day) >= v(day + 1))
                found.emplace_back(day, c, EventKind::High);
            if (in && v(day) < v(day - 1) && v(day) <= v(day + 1))
                found.emplace_back(day, c, EventKind::Low);
            if ((v(day) < 0) != (v(day + 1) < 0)) {
                const DateValue nearer = std::abs(v(day + 1)) < std::abs(v(day)) ? day + 1 : day;
                if (nearer >= first && nearer <= last)
                    found.emplace_back(nearer, c, EventKind::Critical);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST_P(EverySpan, DaysThatMatterAreWholeDays) {
    std::vector<std::tuple<DateValue, std::size_t, EventKind>> events;
    for (const CycleEvent& event : chart.events()) {
        events.emplace_back(event.day, event.cycle, event.kind);
        // N lands on the first row that reads the day, or the row that holds it.
        ASSERT_EQ(chart.rowOfDay(event.day), event.row);
        if (chart.state().TPerPixel <= 1) {
            EXPECT_EQ(chart.dayAt(event.row), event.day);
        }
    }
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, wholeDays(chart));

    // The description's counts and first days are those of the same events.
    EventSummary counted{};
    for (const CycleEvent& event : chart.events()) {
        auto& count = counted[event.cycle][static_cast<std::size_t>(event.kind)];
        if (count.count++ == 0)
            count.first = event.day;
    }
    const EventSummary summary = chart.summary();
    for (std::size_t c = 0; c < Cycles.size(); ++c) {
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(summary[c][k].count, counted[c][k].count) << c << " " << k;
            if (counted[c][k].count > 0) {
                EXPECT_EQ(summary[c][k].first, counted[c][k].first) << c << " " << k;
            }
        }
    }
}

// Each row holds its own events, and N walks from one such row to the next.
TEST_P(EverySpan, RowsHoldTheirEventsOnce) {
    std::multiset<std::tuple<DateValue, std::size_t, EventKind>> byRow;
    std::vector<int> rows;
    for (int row = 0; row <= chart.lastRow(); ++row) {
        const auto events = chart.eventsOnRow(row);
        for (const CycleEvent& event : events) {
            EXPECT_EQ(event.row, row);
            byRow.emplace(event.day, event.cycle, event.kind);
        }
        if (!events.empty())
            rows.push_back(row);
    }
    std::multiset<std::tuple<DateValue, std::size_t, EventKind>> all;
    for (const CycleEvent& event : chart.events())
        all.emplace(event.day, event.cycle, event.kind);
    EXPECT_EQ(byRow, all);

    std::vector<int> visited;
    for (auto row = chart.nextEventRow(-1, true); row; row = chart.nextEventRow(*row, true))
        visited.push_back(*row);
    EXPECT_EQ(visited, rows);
    if (!rows.empty()) {
        EXPECT_EQ(chart.nextEventRow(rows.back(), true), std::nullopt);
        EXPECT_EQ(chart.nextEventRow(chart.lastRow() + 1, false), rows.back());
    }
}

// Every day around the span: one the chart reads has the first row that reads it or, where no
// row does (a row spans several days), the row whose span holds it; one outside has none.
TEST_P(EverySpan, FindsTheRowOfEachDay) {
    const DateValue first = chart.dayAt(0);
    const DateValue last = chart.dayAt(chart.lastRow());
    const DateValue step = std::max(1.0, std::floor((last - first) / 2000));
    for (DateValue day = first - 2; day <= last + 2; day += day < last - 5 ? step : 1) {
        const auto row = chart.rowOfDay(day);
        if (day < first || day > last) {
            EXPECT_EQ(row, std::nullopt) << day;
            continue;
        }
        ASSERT_TRUE(row.has_value()) << day;
        if (chart.dayAt(*row) == day) {
            if (*row > 0) {
                EXPECT_LT(chart.dayAt(*row - 1), day) << day;
            }
        } else {
            EXPECT_LT(chart.dayAt(*row), day) << day;
            ASSERT_LT(*row, chart.lastRow()) << day;
            EXPECT_GT(chart.dayAt(*row + 1), day) << day;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, EverySpan, testing::ValuesIn(Spans), RowName());

// The emotional cycle's days fall on whole days (28 is four weeks), and the moment the widened
// single-precision rate gives is seconds before midnight: the day is the one after that moment,
// where the score shows it.
TEST(DaysThatMatter, NameTheDayTheScoresShow) {
    const ChartModel chart({Birth, iso(2027, 1, 1), iso(2027, 3, 31)}, H);
    const EventSummary summary = chart.summary();
    const auto first = [&](std::size_t cycle, EventKind kind) {
        return IsoDateText().formatShortDate(summary[cycle][static_cast<std::size_t>(kind)].first);
    };
    EXPECT_EQ(first(1, EventKind::Critical), "2027-01-05");
    EXPECT_EQ(first(1, EventKind::High), "2027-01-26");
    EXPECT_EQ(first(0, EventKind::Critical), "2027-01-06");
    // What the table shows on those days: -1 just past a zero, 99 at the top.
    const auto score = [&](std::size_t cycle, DateValue day) {
        return chart::score(Cycles[cycle], chart.sampleOf(day) - Birth);
    };
    EXPECT_EQ(score(1, iso(2027, 1, 5)), -1);
    EXPECT_EQ(score(1, iso(2027, 1, 26)), 99);
    EXPECT_EQ(score(0, iso(2027, 1, 6)), 0);
}

TEST(ChartModelAlone, NothingWithoutAChartOrRows) {
    const ChartModel none;
    EXPECT_FALSE(none.drawn());
    EXPECT_EQ(none.rowOfDay(0), std::nullopt);
    EXPECT_TRUE(none.events().empty());
    EXPECT_TRUE(none.tickRows().empty());

    const ChartModel flat({Birth, iso(2027, 1, 1), iso(2027, 3, 31)}, 0);
    EXPECT_EQ(flat.rowOfDay(iso(2027, 1, 1)), std::nullopt);
    const ChartModel drawn({Birth, iso(2027, 1, 1), iso(2027, 3, 31)}, H);
    EXPECT_EQ(drawn.rowOfDay(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

// A chart of one moment reads it on every row, and every label names it on row 0.
TEST(ChartModelAlone, OneMomentIsRowZero) {
    const ChartModel chart({Birth, iso(2027, 1, 1, 12), iso(2027, 1, 1, 12)}, H);
    EXPECT_TRUE(chart.state().IsZero);
    EXPECT_EQ(chart.lastRow(), 0);
    EXPECT_EQ(chart.rowOfDay(iso(2027, 1, 1)), 0);
    EXPECT_EQ(chart.rowOfDay(iso(2027, 1, 2)), std::nullopt);
    EXPECT_EQ(chart.tickRows(), std::vector<int>{0});
    EXPECT_EQ(chart.pageFrom(0, true), 0);
    for (const auto& label : chart.labels())
        EXPECT_EQ(label, (chart::LabelMark{iso(2027, 1, 1), 0}));
}

// A row whose moment is a fraction of a second before midnight is written as the next day, and
// so it reads that day.
TEST(ChartModelAlone, DaysAreTheWrittenOnes) {
    const DateValue start = iso(2027, 1, 1) - 0.2 / 86400;
    const ChartModel chart({Birth, start, start + 2}, H);
    EXPECT_EQ(chart.dayAt(0), iso(2027, 1, 1));
    EXPECT_EQ(chart.rowOfDay(iso(2027, 1, 1)), 0);
    EXPECT_EQ(chart.labels()[0].day, iso(2027, 1, 1));
}

} // namespace
