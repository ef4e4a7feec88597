#include "chart/chart_model.h"
#include "chart/readout_cursor.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using chart::boundedSpeed;
using chart::ChartDates;
using chart::ChartModel;
using chart::DateValue;
using chart::ReadoutCursor;
using chart::ReadoutMove;

namespace {

const DateValue Birth = iso(1960, 3, 15);

// The window's chart of the Ides of 1998: 359 rows over 89 days, ticked on rows 0, 30, 60, 90,
// 119, 149, ... 328. Its days that matter fall on rows 0 (1 January), 17 (5 January), 21 (two of
// them on 6 January), 45, ... 93, 105, ... 161 (two), 186 (two), ... 350 and 358 (31 March).
const ChartDates IdesDates{Birth, iso(1998, 1, 1), iso(1998, 3, 31)};
// Five days on which nothing matters to any cycle.
const ChartDates QuietDates{Birth, iso(1998, 1, 7), iso(1998, 1, 11)};
// Noon on one day: every row reads it, and the rows after the first read no moment of their own.
const ChartDates OneMomentDates{Birth, iso(1998, 1, 1, 12), iso(1998, 1, 1, 12)};
// On the Ides chart, the first row that reads it.
const DateValue Today = iso(1998, 2, 19);
constexpr int TodayRow = 198;

enum class Chart { Ides, Quiet, OneMoment, OneRow, None };

std::shared_ptr<const ChartModel> chartOf(Chart chart) {
    switch (chart) {
    case Chart::Ides:
        return std::make_shared<const ChartModel>(IdesDates, 359);
    case Chart::Quiet:
        return std::make_shared<const ChartModel>(QuietDates, 359);
    case Chart::OneMoment:
        return std::make_shared<const ChartModel>(OneMomentDates, 359);
    case Chart::OneRow:
        return std::make_shared<const ChartModel>(IdesDates, 1);
    case Chart::None:
        break;
    }
    return std::make_shared<const ChartModel>();
}

struct MoveCase {
    const char* name;
    Chart chart;
    int from;
    ReadoutMove move;
    std::optional<int> to; ///< nothing: the move leads nowhere, and the row stays where it was
};

void PrintTo(const MoveCase& row, std::ostream* out) {
    *out << row.name;
}

const MoveCase Moves[] = {
    {"Down", Chart::Ides, 100, ReadoutMove::NextRow, 101},
    {"Up", Chart::Ides, 100, ReadoutMove::PreviousRow, 99},
    {"Up on the first row", Chart::Ides, 0, ReadoutMove::PreviousRow, 0},
    {"Down on the last row", Chart::Ides, 358, ReadoutMove::NextRow, 358},
    {"Page Down", Chart::Ides, 100, ReadoutMove::PageDown, 119},
    {"Page Down from a tick", Chart::Ides, 119, ReadoutMove::PageDown, 149},
    {"Page Up", Chart::Ides, 100, ReadoutMove::PageUp, 90},
    {"Page Up from a tick", Chart::Ides, 119, ReadoutMove::PageUp, 90},
    {"Page Up near the first row", Chart::Ides, 20, ReadoutMove::PageUp, 0},
    {"Page Up on the first row", Chart::Ides, 0, ReadoutMove::PageUp, 0},
    {"Page Down past the last tick", Chart::Ides, 340, ReadoutMove::PageDown, 358},
    {"Page Down on the last row", Chart::Ides, 358, ReadoutMove::PageDown, 358},
    {"Home", Chart::Ides, 100, ReadoutMove::FirstRow, 0},
    {"End", Chart::Ides, 100, ReadoutMove::LastRow, 358},
    {"N from the first row", Chart::Ides, 0, ReadoutMove::NextEvent, 17},
    {"N from a row where a day matters", Chart::Ides, 17, ReadoutMove::NextEvent, 21},
    {"N past a row of two", Chart::Ides, 161, ReadoutMove::NextEvent, 186},
    {"N between two", Chart::Ides, 100, ReadoutMove::NextEvent, 105},
    {"N to the last row", Chart::Ides, 350, ReadoutMove::NextEvent, 358},
    {"N on the last row", Chart::Ides, 358, ReadoutMove::NextEvent, std::nullopt},
    {"Shift+N", Chart::Ides, 21, ReadoutMove::PreviousEvent, 17},
    {"Shift+N between two", Chart::Ides, 100, ReadoutMove::PreviousEvent, 93},
    {"Shift+N to the first row", Chart::Ides, 17, ReadoutMove::PreviousEvent, 0},
    {"T", Chart::Ides, 0, ReadoutMove::Today, TodayRow},
    {"T from today's row", Chart::Ides, TodayRow, ReadoutMove::Today, TodayRow},
    {"T from beyond the drawing", Chart::Ides, 500, ReadoutMove::Today, TodayRow},
    {"Down from beyond the drawing", Chart::Ides, 500, ReadoutMove::NextRow, 358},
    {"Up from above the drawing", Chart::Ides, -5, ReadoutMove::PreviousRow, 0},
    {"quiet N", Chart::Quiet, 100, ReadoutMove::NextEvent, std::nullopt},
    {"quiet Shift+N", Chart::Quiet, 100, ReadoutMove::PreviousEvent, std::nullopt},
    {"quiet T, today after the span", Chart::Quiet, 100, ReadoutMove::Today, std::nullopt},
    {"quiet Page Down", Chart::Quiet, 0, ReadoutMove::PageDown, 30},
    // End goes to the drawing's last row, which reads the moment as row 0 does.
    {"one moment End", Chart::OneMoment, 0, ReadoutMove::LastRow, 358},
    {"one moment Down on the last row", Chart::OneMoment, 358, ReadoutMove::NextRow, 358},
    {"one moment T, today another day", Chart::OneMoment, 0, ReadoutMove::Today, std::nullopt},
    {"one row Down", Chart::OneRow, 0, ReadoutMove::NextRow, 0},
    {"one row End", Chart::OneRow, 0, ReadoutMove::LastRow, 0},
    {"one row Page Down", Chart::OneRow, 0, ReadoutMove::PageDown, 0},
    {"one row N", Chart::OneRow, 0, ReadoutMove::NextEvent, std::nullopt},
    {"one row T", Chart::OneRow, 0, ReadoutMove::Today, std::nullopt},
    {"no chart Down", Chart::None, 5, ReadoutMove::NextRow, std::nullopt},
    {"no chart Page Down", Chart::None, 5, ReadoutMove::PageDown, std::nullopt},
    {"no chart Home", Chart::None, 5, ReadoutMove::FirstRow, std::nullopt},
    {"no chart End", Chart::None, 5, ReadoutMove::LastRow, std::nullopt},
    {"no chart N", Chart::None, 5, ReadoutMove::NextEvent, std::nullopt},
    {"no chart T", Chart::None, 5, ReadoutMove::Today, std::nullopt},
};

class ReadoutMoves : public testing::TestWithParam<MoveCase> {};

// Today is handed over before the chart, as at a start: its row is found once the chart comes.
TEST_P(ReadoutMoves, LeadWhereTheTableSays) {
    const MoveCase& row = GetParam();
    ReadoutCursor cursor;
    cursor.setToday(Today);
    cursor.setChart(chartOf(row.chart));
    cursor.pointAt(row.from);
    EXPECT_EQ(cursor.go(row.move), row.to.has_value());
    EXPECT_EQ(cursor.row(), row.to.value_or(row.from));
}

INSTANTIATE_TEST_SUITE_P(Moves, ReadoutMoves, testing::ValuesIn(Moves), RowName());

// Today's row is the first that reads today, at either end of the span as in its middle, found
// again with each chart and each day; none while no chart reaches today.
TEST(ReadoutCursorToday, FollowsTheChartAndTheDay) {
    ReadoutCursor cursor;
    cursor.setChart(chartOf(Chart::Ides));
    EXPECT_EQ(cursor.todayRow(), std::nullopt);
    const struct {
        DateValue day = 0;
        std::optional<int> row;
    } days[] = {
        {Today, TodayRow},
        {iso(1998, 1, 1), 0},
        {iso(1998, 3, 31), 358},
        {iso(1997, 12, 31), std::nullopt},
        {iso(1998, 4, 1), std::nullopt},
    };
    for (const auto& [day, row] : days) {
        cursor.setToday(day);
        EXPECT_EQ(cursor.todayRow(), row) << IsoDateText().formatShortDate(day);
    }

    cursor.setToday(Today);
    cursor.setChart(chartOf(Chart::Quiet));
    EXPECT_EQ(cursor.todayRow(), std::nullopt);
    cursor.setChart(chartOf(Chart::Ides));
    EXPECT_EQ(cursor.todayRow(), TodayRow);
    cursor.setChart(nullptr);
    EXPECT_EQ(cursor.todayRow(), std::nullopt);
    EXPECT_FALSE(cursor.drawn());
    cursor.setChart(chartOf(Chart::Ides));
    cursor.setToday(std::nullopt);
    EXPECT_EQ(cursor.todayRow(), std::nullopt);
    EXPECT_FALSE(cursor.go(ReadoutMove::Today));
}

// The row stays where it was across a new chart and across none, as the pointer left it.
TEST(ReadoutCursorRow, StaysAcrossCharts) {
    ReadoutCursor cursor;
    cursor.pointAt(40);
    cursor.setChart(chartOf(Chart::Ides));
    EXPECT_EQ(cursor.row(), 40);
    ASSERT_TRUE(cursor.go(ReadoutMove::NextRow));
    cursor.setChart(chartOf(Chart::None));
    EXPECT_EQ(cursor.row(), 41);
    cursor.setChart(chartOf(Chart::Quiet));
    EXPECT_EQ(cursor.row(), 41);
}

// Space plays from the readout's row, and from the top once the readout stands on the last row
// that reads a moment of its own; as the sound is heard the readout goes to the row nearest it,
// within the drawing.
TEST(ReadoutCursorPlaying, StartsFromTheRowAndFollowsTheSound) {
    ReadoutCursor cursor;
    cursor.setChart(chartOf(Chart::Ides));
    const struct {
        int row;
        int from;
    } starts[] = {{0, 0}, {100, 100}, {357, 357}, {358, 0}, {500, 0}};
    for (const auto& [row, from] : starts) {
        cursor.pointAt(row);
        EXPECT_EQ(cursor.playFrom(), from) << row;
    }
    cursor.setChart(chartOf(Chart::OneMoment));
    cursor.pointAt(100);
    EXPECT_EQ(cursor.playFrom(), 0);

    // The cursor holds the chart; a new one frees the one before.
    cursor.setChart(chartOf(Chart::Ides));
    const ChartModel& chart = cursor.chart();
    cursor.pointAt(0);
    const DateValue step = chart.state().TPerPixel;
    EXPECT_TRUE(cursor.follow(chart.dateAt(200) + 0.4 * step));
    EXPECT_EQ(cursor.row(), 200);
    EXPECT_FALSE(cursor.follow(chart.dateAt(200) - 0.4 * step));
    EXPECT_EQ(cursor.row(), 200);
    EXPECT_TRUE(cursor.follow(chart.dateAt(200) + 0.6 * step));
    EXPECT_EQ(cursor.row(), 201);
    EXPECT_TRUE(cursor.follow(IdesDates.end + 10));
    EXPECT_EQ(cursor.row(), 358);
    EXPECT_TRUE(cursor.follow(IdesDates.start - 10));
    EXPECT_EQ(cursor.row(), 0);

    cursor.setChart(nullptr);
    cursor.pointAt(7);
    EXPECT_FALSE(cursor.follow(IdesDates.start + 30));
    EXPECT_EQ(cursor.row(), 7);
}

// The speed goes in half octaves of tempo, from an eighth to eight times; a step back from a
// bound leaves it at once. Each speed is exactly its number of half octaves, however many steps
// led there, so nothing drifts over a long listening.
TEST(ReadoutCursorSpeed, StepsByHalfOctavesWithinItsBounds) {
    std::vector<int> upAndDown;
    for (int i = 0; i < 100; ++i) {
        upAndDown.insert(upAndDown.end(), 5, 1);
        upAndDown.insert(upAndDown.end(), 5, -1);
    }
    upAndDown.push_back(-1);
    const struct {
        const char* name;
        std::vector<int> steps;
        int halfOctaves;
    } rows[] = {
        {"none", {}, 0},
        {"faster", {1}, 1},
        {"an octave faster", {1, 1}, 2},
        {"slower", {-1}, -1},
        {"and back", {1, 1, 1, -1, -1, -1}, 0},
        {"to the fastest", {1, 1, 1, 1, 1, 1}, 6},
        {"past the fastest", {1, 1, 1, 1, 1, 1, 1, 1}, 6},
        {"back from past the fastest", {1, 1, 1, 1, 1, 1, 1, 1, -1}, 5},
        {"to the slowest", {-1, -1, -1, -1, -1, -1}, -6},
        {"back from past the slowest", {-1, -1, -1, -1, -1, -1, -1, -1, 1}, -5},
        {"many at once", {40}, 6},
        {"many at once, back", {40, -1}, 5},
        {"up and down for long", upAndDown, -1},
    };
    for (const auto& [name, steps, halfOctaves] : rows) {
        ReadoutCursor cursor;
        for (const int step : steps)
            cursor.changeSpeed(step);
        EXPECT_EQ(cursor.speed(), std::exp2(halfOctaves / 2.0)) << name;
    }
    EXPECT_EQ(std::exp2(6 / 2.0), chart::FastestSpeed);
    EXPECT_EQ(std::exp2(-6 / 2.0), chart::SlowestSpeed);

    ReadoutCursor cursor;
    cursor.changeSpeed(2);
    cursor.setChart(chartOf(Chart::Ides));
    cursor.setChart(nullptr);
    EXPECT_EQ(cursor.speed(), 2);
    cursor.changeSpeed(-2);
    EXPECT_EQ(cursor.speed(), 1);
}

// The one clamp every speed goes through, the keys', the player's and the sound's.
TEST(ReadoutCursorSpeed, BoundedSpeedKeepsAnEighthToEightTimes) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double speed;
        double bounded;
    } rows[] = {
        {1, 1},         {3, 3},       {8, 8},     {8.001, 8},  {1000, 8},     {inf, 8},
        {0.125, 0.125}, {0.1, 0.125}, {0, 0.125}, {-2, 0.125}, {-inf, 0.125},
    };
    for (const auto& [speed, bounded] : rows)
        EXPECT_EQ(boundedSpeed(speed), bounded) << speed;
}

} // namespace
