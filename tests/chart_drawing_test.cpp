#include "chart/chart_drawing.h"
#include "chart/cycle.h"
#include "chart/pointer_readout.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

using chart::BoxProblem;
using chart::CalculateOutcome;
using chart::ChartDates;
using chart::ChartModel;
using chart::ChartState;
using chart::Colour;
using chart::column;
using chart::Cycle;
using chart::Cycles;
using chart::CycleScores;
using chart::DateBoxes;
using chart::DateLabels;
using chart::DateValue;
using chart::drawChartFromBoxes;
using chart::readoutAt;
using chart::statusLine;

// For gtest's messages; found by argument-dependent lookup, so beside the types' namespace.
std::ostream& operator<<(std::ostream& out, BoxProblem problem) {
    static const char* const names[] = {"None", "NotADate", "BeforeBirth", "BeforeStart"};
    return out << names[static_cast<int>(problem)];
}

void PrintTo(const CalculateOutcome& outcome, std::ostream* out) {
    *out << "{" << outcome.birth << ", " << outcome.start << ", " << outcome.end << "}";
}

namespace {

constexpr float W = 269;
constexpr float H = 359;
// The same in the double precision the chart's arithmetic works in.
constexpr double Width = 269;
constexpr double Height = 359;

const DateBoxes ides{"1960-03-15", "1998-01-01", "1998-03-31"};

std::vector<Call> callsOf(const RecordingSurface& surface, std::initializer_list<Call::Kind> kinds,
                          Colour colour) {
    std::vector<Call> result;
    for (const Call& call : surface.calls) {
        if (call.colour == colour &&
            std::find(kinds.begin(), kinds.end(), call.kind) != kinds.end())
            result.push_back(call);
    }
    return result;
}

// The row-by-row stroke of one curve: its plot and its lineTo calls, in its own colour. Its reaches
// to peaks and lows (lines in its colour), its rim and its markers are other calls.
std::vector<Call> stroke(const RecordingSurface& surface, std::size_t index) {
    return callsOf(surface, {Call::Plot, Call::LineTo}, Cycles[index].colour);
}

class ChartDrawing : public testing::Test {
protected:
    CalculateOutcome calculate(const DateBoxes& boxes) {
        return drawChartFromBoxes(boxes, surface, dates, labels, chart);
    }

    std::vector<Call> curve(std::size_t index) const { return stroke(surface, index); }
    std::vector<Call> reaches(std::size_t index) const {
        return callsOf(surface, {Call::Line}, Cycles[index].colour);
    }

    RecordingSurface surface{W, H};
    IsoDateText dates;
    DateLabels labels;
    ChartModel chart;
    // The model's own state, which each Calculate assigns afresh.
    const ChartState& state = chart.state();
};

TEST_F(ChartDrawing, DrawsThreeCurvesRowByRowThenTheCentreLine) {
    const CalculateOutcome outcome = calculate(ides);
    EXPECT_TRUE(outcome.drawn());
    // The dates as read come with the outcome, for whatever keeps or redraws the chart.
    EXPECT_EQ(outcome.dates, (ChartDates{iso(1960, 3, 15), iso(1998, 1, 1), iso(1998, 3, 31)}));

    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls.front(), Call{Call::Clear});
    const double a0 = iso(1998, 1, 1) - iso(1960, 3, 15);
    ASSERT_EQ(a0, 13806);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const Cycle& cycle = Cycles[i];
        const auto calls = curve(i);
        ASSERT_FALSE(calls.empty());
        const Call& first = calls.front();
        EXPECT_EQ(first.kind, Call::Plot);
        EXPECT_EQ(first.x1, static_cast<float>(column(cycle, a0, Width))) << cycle.name;
        EXPECT_EQ(first.y1, 0.0f);
        EXPECT_EQ(first.colour, cycle.colour);

        // One segment a pixel row, down to the last row or the one above it.
        const std::size_t segments = calls.size() - 1;
        EXPECT_GE(segments, static_cast<std::size_t>(H) - 2) << cycle.name;
        EXPECT_LE(segments, static_cast<std::size_t>(H) - 1) << cycle.name;
        float previous = 0;
        for (std::size_t k = 1; k < calls.size(); ++k) {
            EXPECT_EQ(calls[k].kind, Call::LineTo);
            EXPECT_EQ(calls[k].colour, cycle.colour);
            EXPECT_NEAR(calls[k].y2 - previous, 1.0, 1e-3);
            EXPECT_GE(calls[k].x2, 0.0f);
            EXPECT_LE(calls[k].x2, W - 1);
            previous = calls[k].y2;
        }
        EXPECT_LE(previous, H - 1);
        EXPECT_GE(previous, H - 2.001f);
    }
    // The physical curve starts near the right edge.
    EXPECT_NEAR(curve(0).front().x1, 134 + 0.99766 * 134, 0.01);

    EXPECT_EQ(surface.calls.back(), (Call{Call::Line, 134, 0, 134, H - 1, chart::colours::Black}));

    EXPECT_EQ(labels[0], "1998-01-01");
    EXPECT_EQ(labels[11], "1998-03-23"); // 11 x 89/12 days on
    EXPECT_DOUBLE_EQ(state.TPerPixel, 89.0 / (Height - 1));
    EXPECT_FALSE(state.IsZero);
    EXPECT_EQ(state.Pixel0Day, iso(1998, 1, 1));
    EXPECT_EQ(state.CurBDay, iso(1960, 3, 15));
    EXPECT_TRUE(state.Drawn);
}

// A rejected Calculate names what is wrong with which box, and leaves nothing of the chart before
// it: no drawing, no label, no readout.
TEST_F(ChartDrawing, RejectedDatesLeaveNothingOfThePreviousChart) {
    using enum BoxProblem;
    struct Problems {
        BoxProblem birth, start, end;
    };
    const struct {
        DateBoxes boxes;
        Problems outcome{};
    } rejected[] = {
        {{"mm/dd/yy", "mm/dd/yy", "mm/dd/yy"}, {NotADate, NotADate, NotADate}}, // untouched
        {{"", "1998-01-01", "1998-03-31"}, {NotADate, None, None}},
        {{"1960-03-15", "1998-01-01", "nonsense"}, {None, None, NotADate}},
        {{"1998-01-02", "1998-01-01", "1998-03-31"}, {None, BeforeBirth, None}},
        {{"1960-03-15", "1998-04-01", "1998-03-31"}, {None, None, BeforeStart}},
        {{"1960-03-15", "1998-01-01 12:00", "1998-01-01 11:59"}, {None, None, BeforeStart}},
        // Every pair in the wrong order marks its later box.
        {{"2000-01-01", "1999-01-01", "1998-01-01"}, {None, BeforeBirth, BeforeStart}},
        {{"2000-01-01", "1998-01-01", "1999-01-01"}, {None, BeforeBirth, BeforeBirth}},
        // Boxes that read are still held against each other when another does not.
        {{"1998-01-01", "x", "1997-01-01"}, {None, NotADate, BeforeBirth}},
        {{"x", "1998-02-01", "1998-01-01"}, {NotADate, None, BeforeStart}},
        {{"1998-01-01", "1997-01-01", "x"}, {None, BeforeBirth, NotADate}},
    };
    for (const auto& row : rejected) {
        const std::string name = row.boxes.birth + " " + row.boxes.start + " " + row.boxes.end;
        calculate(ides);
        ASSERT_TRUE(state.Drawn);
        surface.calls.clear();
        const CalculateOutcome outcome = calculate(row.boxes);
        EXPECT_EQ(outcome.birth, row.outcome.birth) << name;
        EXPECT_EQ(outcome.start, row.outcome.start) << name;
        EXPECT_EQ(outcome.end, row.outcome.end) << name;
        EXPECT_EQ(outcome.dates, std::nullopt) << name;
        EXPECT_FALSE(outcome.drawn()) << name;
        EXPECT_EQ(surface.calls, std::vector<Call>{Call{Call::Clear}}) << name;
        EXPECT_EQ(labels, DateLabels{}) << name;
        EXPECT_EQ(state.TPerPixel, 0);
        EXPECT_EQ(state.Pixel0Day, 0);
        EXPECT_EQ(state.CurBDay, 0);
        EXPECT_FALSE(state.IsZero);
        EXPECT_FALSE(state.Drawn);
        EXPECT_EQ(readoutAt(10, state, dates), std::nullopt) << name;
    }
}

TEST_F(ChartDrawing, StartEqualToEndIsOnePointPerCurve) {
    calculate({"1960-03-15", "1998-01-01", "1998-01-01"});

    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        ASSERT_EQ(curve(i).size(), 1u);
        EXPECT_EQ(curve(i).front().kind, Call::Plot);
        EXPECT_EQ(curve(i).front().y1, 0.0f);
    }
    EXPECT_EQ(surface.calls.back().kind, Call::Line);
    for (const std::string& label : labels)
        EXPECT_EQ(label, "1998-01-01");
    EXPECT_TRUE(state.IsZero);
    EXPECT_DOUBLE_EQ(state.TPerPixel, 1.0 / Height);
}

TEST_F(ChartDrawing, BirthOnTheStartDateStartsOnTheCentreLine) {
    calculate({"1998-01-01", "1998-01-01", "1998-03-31"});
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        EXPECT_EQ(curve(i).front().x1, (W - 1) / 2);
}

struct SpanRow {
    const char* name;
    DateBoxes boxes;
    double tPerPixel;
};

void PrintTo(const SpanRow& row, std::ostream* out) {
    *out << row.name;
}

class Spans : public ChartDrawing, public testing::WithParamInterface<SpanRow> {};

// Whatever the span, a curve gets one segment a pixel row, never more than the area has.
TEST_P(Spans, OneSegmentPerRow) {
    calculate(GetParam().boxes);
    EXPECT_DOUBLE_EQ(state.TPerPixel, GetParam().tPerPixel);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const std::size_t segments = curve(i).size() - 1;
        EXPECT_GE(segments, static_cast<std::size_t>(H) - 2);
        EXPECT_LE(segments, static_cast<std::size_t>(H) - 1);
    }
    EXPECT_EQ(surface.calls.back().kind, Call::Line);
}

// Each curve's rim, in its dark shade, marks it at least every 20 rows down to its last, whatever
// the span, so that without colour a reader can tell it from the others between its markers.
TEST_P(Spans, RimsMarkEachCurveAtLeastEvery20Rows) {
    calculate(GetParam().boxes);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        std::vector<bool> marked(static_cast<std::size_t>(H), false);
        for (const Call& call : surface.calls) {
            if (call.colour != Cycles[i].shade || call.kind == Call::Marker)
                continue;
            const long top = std::max(0L, std::lround(std::min(call.y1, call.y2)));
            const long bottom =
                std::min(static_cast<long>(H) - 1, std::lround(std::max(call.y1, call.y2)));
            for (long row = top; row <= bottom; ++row)
                marked[static_cast<std::size_t>(row)] = true;
        }
        const auto last = static_cast<std::size_t>(std::lround(curve(i).back().y2));
        std::size_t bare = 0;
        for (std::size_t row = 0; row <= last; ++row) {
            bare = marked[row] ? 0 : bare + 1;
            ASSERT_LT(bare, 20U) << Cycles[i].name << " down to row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ChartDrawing, Spans,
    testing::Values(SpanRow{"OneDay", {"1960-03-15", "1998-01-01", "1998-01-02"}, 1 / (Height - 1.0)},
                    SpanRow{"Century",
                            {"1900-01-01", "1900-01-01", "2000-01-01"},
                            (iso(2000, 1, 1) - iso(1900, 1, 1)) / (Height - 1.0)},
                    SpanRow{"BeforeDayZero",
                            {"1850-06-01", "1860-01-01", "1899-12-30"},
                            (iso(1899, 12, 30) - iso(1860, 1, 1)) / (Height - 1.0)},
                    SpanRow{"TimesOfDay",
                            {"1960-03-15 06:00", "1998-01-01 12:00", "1998-01-02 18:00"},
                            1.25 / (Height - 1.0)},
                    SpanRow{"WholeRange",
                            {"0100-01-01", "0100-01-01", "9999-12-31"},
                            (iso(9999, 12, 31) - iso(100, 1, 1)) / (Height - 1.0)},
                    SpanRow{"LastDay",
                            {"9999-12-31", "9999-12-31", "9999-12-31 23:59"},
                            (iso(9999, 12, 31, 23, 59) - iso(9999, 12, 31)) / (Height - 1.0)}),
    [](const testing::TestParamInfo<SpanRow>& row) { return row.param.name; });

TEST_F(ChartDrawing, TimeOfDayEntersTheFirstColumn) {
    calculate({"1960-03-15 06:00", "1998-01-01 12:00", "1998-03-31"});
    EXPECT_EQ(curve(0).front().x1, static_cast<float>(column(Cycles[0], 13806.25, Width)));
}

TEST_F(ChartDrawing, ManyYearsZigzagAcrossTheWidth) {
    calculate({"1900-01-01", "1900-01-01", "2000-01-01"});
    // About 102 days a row: far more than half a period, so neighbouring rows jump about.
    const auto calls = curve(0);
    double largestJump = 0;
    for (std::size_t k = 1; k < calls.size(); ++k)
        largestJump =
            std::max(largestJump, std::abs(static_cast<double>(calls[k].x2) - static_cast<double>(calls[k - 1].x2)));
    EXPECT_GT(largestJump, W / 2);
}

// Peaks and lows of a curve between two dates, as days since birth: phase pi/2 + k pi.
struct Extremum {
    double a;
    bool peak;
};
std::vector<Extremum> extrema(const Cycle& cycle, double from, double to) {
    std::vector<Extremum> result;
    const auto rate = static_cast<double>(cycle.rate);
    for (double k = std::ceil((rate * from - M_PI / 2) / M_PI); (M_PI / 2 + k * M_PI) / rate < to;
         ++k)
        result.push_back({(M_PI / 2 + k * M_PI) / rate, std::fmod(k, 2.0) == 0});
    return result;
}

// Joining one sample a row, a row that spans days cut most peaks and lows short: at 3 days a row
// about half of them, at 10 days three quarters. Each must reach its edge, in its own row.
TEST_F(ChartDrawing, EveryPeakAndLowReachesTheEdgeOnLongSpans) {
    const double birth = iso(1960, 3, 15);
    const double start = iso(1998, 1, 1);
    for (const double daysARow : {3.0, 10.0}) {
        surface.calls.clear();
        char end[64];
        std::snprintf(end, sizeof end, "#%.17g", start + daysARow * (Height - 1));
        calculate({"1960-03-15", "1998-01-01", end});
        const double ppd = 1 / state.TPerPixel;
        for (std::size_t i = 0; i < Cycles.size(); ++i) {
            std::vector<Call> drawn = curve(i);
            const std::vector<Call> reached = reaches(i);
            drawn.insert(drawn.end(), reached.begin(), reached.end());
            const auto found =
                extrema(Cycles[i], start - birth, start - birth + daysARow * (Height - 2));
            ASSERT_GT(found.size(), 20u);
            for (const Extremum& e : found) {
                const float edge = e.peak ? W - 1 : 0;
                const double y = ppd * (e.a - (start - birth));
                const bool touched = std::any_of(drawn.begin(), drawn.end(), [&](const Call& c) {
                    return (c.x1 == edge && std::abs(static_cast<double>(c.y1) - y) < 1e-3) ||
                           (c.x2 == edge && std::abs(static_cast<double>(c.y2) - y) < 1e-3) ||
                           (std::abs(static_cast<double>(c.x2 - edge)) < 0.5 && std::abs(static_cast<double>(c.y2) - y) < 1);
                });
                EXPECT_TRUE(touched) << Cycles[i].name << " " << daysARow << " days a row, "
                                     << (e.peak ? "peak" : "low") << " at row " << y;
            }
        }
    }
}

// The row-by-row stroke stays what it was in every row: the reaches come on top of it, only in the
// rows whose time holds a peak or a low, from the edge that one touches to the row's end.
TEST_F(ChartDrawing, ReachesAddToRowsWithAPeakOrLowAndChangeNoStroke) {
    calculate(ides);
    const double birth = iso(1960, 3, 15);
    const double start = iso(1998, 1, 1);
    const double end = iso(1998, 3, 31);
    const double ppd = (Height - 1) / (end - start);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const Cycle& cycle = Cycles[i];
        // The row-by-row rule, worked out again here.
        std::vector<Call> expected{{Call::Plot, static_cast<float>(column(cycle, start - birth, Width)),
                                    0, static_cast<float>(column(cycle, start - birth, Width)), 0,
                                    cycle.colour}};
        std::vector<double> rowTimes{start};
        for (double t = start + 1 / ppd; t <= end; t += 1 / ppd) {
            expected.push_back({Call::LineTo, 0, 0, static_cast<float>(column(cycle, t - birth, Width)),
                                static_cast<float>(ppd * (t - start)), cycle.colour});
            rowTimes.push_back(t);
        }
        EXPECT_EQ(curve(i), expected) << cycle.name;

        const auto found = extrema(cycle, start - birth, end - birth);
        const std::vector<Call> reached = reaches(i);
        std::size_t rowsWithOne = 0;
        for (std::size_t row = 1; row < rowTimes.size(); ++row) {
            const bool holds = std::any_of(found.begin(), found.end(), [&](const Extremum& e) {
                return e.a > rowTimes[row - 1] - birth && e.a < rowTimes[row] - birth;
            });
            if (holds)
                ++rowsWithOne;
            // A reach ends on one end of the row's segment, at an edge's column.
            const auto inRow = std::count_if(reached.begin(), reached.end(), [&](const Call& c) {
                return c.y1 > expected[row - 1].y2 && c.y1 < expected[row].y2 &&
                       (c.x1 == 0 || c.x1 == W - 1) &&
                       ((c.x2 == expected[row].x2 && c.y2 == expected[row].y2) ||
                        (c.x2 == expected[row - 1].x2 && c.y2 == expected[row - 1].y2));
            });
            EXPECT_EQ(inRow, holds ? 1 : 0) << cycle.name << " row " << row;
        }
        EXPECT_EQ(reached.size(), rowsWithOne) << cycle.name;
        EXPECT_EQ(rowsWithOne, found.size()) << cycle.name;
    }
}

// The counter advances by repeated addition. Near the end of the date range, with a span of a
// few units in the last place, that addition stops moving it, or moves it by one unit where
// TPerPixel is more: the loop would never end, or draw far more segments than there are rows.
TEST_F(ChartDrawing, CounterThatCannotAdvanceStillEnds) {
    const double start = iso(9999, 12, 31);
    const double ulp = std::nextafter(start, 2 * start) - start;
    struct Case {
        const char* name;
        double end;
    } cases[] = {
        {"one unit: TPerPixel rounds away", std::nextafter(start, 2 * start)},
        {"1.4 units a row: each step rounds to one", start + std::round(1.4 * (Height - 1)) * ulp},
    };
    for (const Case& c : cases) {
        surface.calls.clear();
        char startText[64];
        char endText[64];
        std::snprintf(startText, sizeof startText, "#%.17g", start);
        std::snprintf(endText, sizeof endText, "#%.17g", c.end);
        calculate({startText, startText, endText});
        for (std::size_t i = 0; i < Cycles.size(); ++i) {
            const std::size_t segments = curve(i).size() - 1;
            EXPECT_LE(segments, static_cast<std::size_t>(H)) << c.name;
            if (c.end == std::nextafter(start, 2 * start)) {
                EXPECT_EQ(segments, 0u) << "a counter that cannot move draws no segment";
            }
        }
        EXPECT_EQ(surface.calls.back().kind, Call::Line) << c.name;
        EXPECT_EQ(state.Pixel0Day, start);
    }
}

// Surfaces with no room make the scale zero or negative; the action must still end.
TEST(ChartDrawingDegenerate, TinySurfacesEnd) {
    for (const float size : {0.0f, 1.0f, 2.0f}) {
        RecordingSurface surface(size, size);
        IsoDateText dates;
        DateLabels labels;
        ChartModel chart;
        drawChartFromBoxes(ides, surface, dates, labels, chart);
        for (std::size_t i = 0; i < Cycles.size(); ++i)
            EXPECT_LE(stroke(surface, i).size(), 1 + static_cast<std::size_t>(size)) << size;
        EXPECT_EQ(surface.calls.back().kind, Call::Line) << size;
    }
}

class PointerReadout : public ChartDrawing {};

TEST_F(PointerReadout, NothingBeforeAnyChart) {
    EXPECT_EQ(readoutAt(10, state, dates), std::nullopt);
}

TEST_F(PointerReadout, ChartOfOneDayReadsTheStartEverywhere) {
    calculate({"1960-03-15", "1998-01-01", "1998-01-01"});
    for (const double y : {0.0, 100.0, -50.0, 1e9, -1e9})
        EXPECT_EQ(readoutAt(y, state, dates),
                  "1998-01-01  Physical: 99  Emotional: 43  Cognitive: 75")
            << y;
}

// The one arithmetic of a row's date, which the readout, the events, the sound and the chart's
// description share: the start plus the row's share of the span, the same moment on every row of
// a chart that starts and ends at one moment.
TEST_F(ChartDrawing, DateAtARowAndTheLastRow) {
    const struct {
        DateBoxes boxes;
        double row = 0;
        DateValue date = 0;
        int lastRow = 0;
    } cases[] = {
        {ides, 0, iso(1998, 1, 1), static_cast<int>(H) - 1},
        {ides, (Height - 1) / 2, iso(1998, 1, 1) + 44.5, static_cast<int>(H) - 1},
        {ides, Height - 1, iso(1998, 3, 31), static_cast<int>(H) - 1},
        {ides, -(Height - 1), iso(1998, 1, 1) - 89, static_cast<int>(H) - 1},
        {{"1960-03-15", "1998-01-01 12:00", "1998-01-01 12:00"}, 0, iso(1998, 1, 1) + 0.5, 0},
        {{"1960-03-15", "1998-01-01 12:00", "1998-01-01 12:00"}, Height - 1, iso(1998, 1, 1) + 0.5, 0},
        {{"1960-03-15", "1998-01-01 12:00", "1998-01-01 12:00"}, -7, iso(1998, 1, 1) + 0.5, 0},
    };
    for (const auto& row : cases) {
        ASSERT_TRUE(calculate(row.boxes).drawn());
        EXPECT_NEAR(state.dateAt(row.row), row.date, 1e-9) << row.boxes.end << " row " << row.row;
        EXPECT_EQ(state.lastRow(static_cast<int>(H)), row.lastRow) << row.boxes.end;
    }
    EXPECT_EQ(state.lastRow(0), 0);
}

TEST_F(PointerReadout, RowsStepByTPerPixel) {
    calculate({"1960-03-15", "1998-01-01", "1998-01-02"});
    EXPECT_EQ(readoutAt(0, state, dates), "1998-01-01  Physical: 99  Emotional: 43  Cognitive: 75");
    // Half way down a one-day chart is noon; the last row is the end date.
    EXPECT_EQ(readoutAt((Height - 1) / 2, state, dates)->substr(0, 19), "1998-01-01 12:00:00");
    EXPECT_EQ(readoutAt(Height - 1, state, dates)->substr(0, 11), "1998-01-02 ");
    // Below the area, while a button is held: after the end date, reported all the same.
    EXPECT_EQ(readoutAt(2 * (Height - 1), state, dates)->substr(0, 11), "1998-01-03 ");
    EXPECT_EQ(readoutAt(-(Height - 1), state, dates)->substr(0, 11), "1997-12-31 ");
}

// Day 0 is a date like any other, not the mark of no chart.
TEST_F(PointerReadout, ChartStartingOnDayZeroReadsOut) {
    calculate({"1899-12-30", "1899-12-30", "1900-01-30"});
    EXPECT_EQ(state.Pixel0Day, 0.0);
    EXPECT_EQ(readoutAt(0, state, dates), "1899-12-30  Physical: 0  Emotional: 0  Cognitive: 0");
    EXPECT_EQ(readoutAt((Height - 1) / 2, state, dates)->substr(0, 19), "1900-01-14 12:00:00");
}

TEST_F(PointerReadout, PositionsFarOutsideGiveSomeText) {
    calculate({"0100-01-01", "0100-01-01", "9999-12-31"});
    for (const double y : {1e7, -1e7, 1e300, -1e300, std::numeric_limits<double>::max()}) {
        const auto text = readoutAt(y, state, dates);
        ASSERT_TRUE(text.has_value()) << y;
        EXPECT_NE(text->find("  Physical: "), std::string::npos) << y;
    }
}

} // namespace

TEST(StatusLine, NamesEachScoreInTheCyclesOrder) {
    EXPECT_EQ(statusLine("1998-01-01", {"99", "-100", "0"}),
              "1998-01-01  Physical: 99  Emotional: -100  Cognitive: 0");
    EXPECT_EQ(statusLine("1.1.1998", {"1", "2", "3"}, {{"Körper", "Gefühl", "Geist"}}),
              "1.1.1998  Körper: 1  Gefühl: 2  Geist: 3");
    EXPECT_EQ(statusLine("01/01/1998", {"1", "2", "3"},
                         {{"Physique", "Émotionnel", "Intellectuel"}, "\u00A0: "}),
              "01/01/1998  Physique\u00A0: 1  Émotionnel\u00A0: 2  Intellectuel\u00A0: 3");
}

// Arabic-Indic digits and direction marks would turn the whole line right to left and put each
// score before its name; isolated, they keep to themselves. Texts with nothing right to left,
// English and C above all, come through exactly as they were.
TEST(StatusLine, IsolatesRightToLeftDatesAndScores) {
    const struct {
        const char* name;
        std::string date;
        CycleScores scores;
        std::string expected;
    } rows[] = {
        {"ASCII",
         "1/1/1998 12:00:00 PM",
         {"99", "-57", "0"},
         "1/1/1998 12:00:00 PM  Physical: 99  Emotional: -57  Cognitive: 0"},
        {"CJK and Latin-1",
         "1998/1/1 下午12:00:00",
         {"99", "-57", "0"},
         "1998/1/1 下午12:00:00  Physical: 99  Emotional: -57  Cognitive: 0"},
        {"ar_EG",
         "١‏/١‏/١٩٩٨ ١٢:٠٠:٠٠ م",
         {"٩٩", "؜-٥٧", "٠"},
         "\u2068١‏/١‏/١٩٩٨ ١٢:٠٠:٠٠ م\u2069  Physical: \u2068٩٩\u2069  "
         "Emotional: "
         "\u2068؜-٥٧\u2069  Cognitive: \u2068٠\u2069"},
        {"fa_IR digits",
         "۱۳۷۶/۱۰/۱۱",
         {"99", "۵۷", "0"},
         "\u2068۱۳۷۶/۱۰/۱۱\u2069  Physical: 99  Emotional: \u2068۵۷\u2069  Cognitive: 0"},
        {"ASCII with a right-to-left mark",
         "1/1/1998\u200F",
         {"1", "2", "3"},
         "\u20681/1/1998\u200F\u2069  Physical: 1  Emotional: 2  Cognitive: 3"},
        {"Hebrew",
         "1.1.1998 אחה״צ",
         {"1", "2", "3"},
         "\u20681.1.1998 אחה״צ\u2069  Physical: 1  Emotional: 2  Cognitive: 3"},
        {"malformed UTF-8 cut short",
         "1/1/1998 \xD9",
         {"1", "2", "3"},
         "1/1/1998 \xD9  Physical: 1  Emotional: 2  Cognitive: 3"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(statusLine(row.date, row.scores), row.expected) << row.name;
}
