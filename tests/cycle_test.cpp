#include "chart/cycle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

using chart::column;
using chart::Cycle;
using chart::Cycles;
using chart::phase;
using chart::score;
using chart::value;

namespace {

const Cycle& physical = Cycles[0];
const Cycle& emotional = Cycles[1];
const Cycle& cognitive = Cycles[2];

TEST(CycleTable, RatesAreTheSinglePrecisionQuotientsInDrawingOrder) {
    EXPECT_EQ(physical.name, "Physical");
    EXPECT_EQ(emotional.name, "Emotional");
    EXPECT_EQ(cognitive.name, "Cognitive");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(physical.rate), 0x3E8BDE82u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(emotional.rate), 0x3E65C8FAu);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(cognitive.rate), 0x3E42F81Au);
    for (const Cycle& cycle : Cycles) {
        EXPECT_EQ(cycle.rate, static_cast<float>(2 * M_PI / cycle.period)) << cycle.name;
    }
    EXPECT_EQ(physical.colour, 0x000000FFu);
    EXPECT_EQ(emotional.colour, 0x0000FF00u);
    EXPECT_EQ(cognitive.colour, 0x00FF0000u);
}

TEST(CycleTable, PhaseUsesTheWidenedRateNotTheDoubleQuotient) {
    EXPECT_EQ(phase(physical, 1), 0.2731819748878479);
    EXPECT_EQ(phase(emotional, 1), 0.22439947724342346);
    EXPECT_EQ(phase(cognitive, 1), 0.19039955735206604);
    EXPECT_NE(phase(physical, 1), 2 * M_PI / 23);
}

struct ScoreRow {
    double days;
    double physical, emotional, cognitive;
};

void PrintTo(const ScoreRow& row, std::ostream* out) {
    *out << row.days << " days";
}

class Scores : public testing::TestWithParam<ScoreRow> {};

TEST_P(Scores, FloorOfValueTimes100) {
    const ScoreRow& row = GetParam();
    EXPECT_EQ(score(physical, row.days), row.physical);
    EXPECT_EQ(score(emotional, row.days), row.emotional);
    EXPECT_EQ(score(cognitive, row.days), row.cognitive);
}

// At a whole period the widened rate puts the phase a hair above 2 pi: the sine is a tiny positive
// number and the score 0, where the double quotient would give -1 (and 100 for Emotional at 7).
INSTANTIATE_TEST_SUITE_P(WholeDays, Scores,
                         testing::Values(ScoreRow{0, 0, 0, 0}, ScoreRow{7, 94, 99, 97},
                                         ScoreRow{14, -64, -1, 45}, ScoreRow{23, 0, -91, -95},
                                         ScoreRow{28, 97, 0, -82}, ScoreRow{33, 39, 90, 0},
                                         ScoreRow{13806, 99, 43, 75}, ScoreRow{-7, -95, -100, -98},
                                         ScoreRow{0.5, 13, 11, 9}),
                         [](const testing::TestParamInfo<ScoreRow>& param) {
                             std::string name = std::to_string(param.param.days);
                             for (char& c : name)
                                 c = std::isdigit(static_cast<unsigned char>(c)) ? c : '_';
                             return "days" + name;
                         });

TEST(Score, RoundsTowardMinusInfinity) {
    // Days at which each value sits just below a whole percentage.
    const double justBelowZero = -0.004 / static_cast<double>(physical.rate);
    EXPECT_NEAR(value(physical, justBelowZero), -0.004, 1e-7);
    EXPECT_EQ(score(physical, justBelowZero), -1);

    const double justBelowOne = std::asin(0.999) / static_cast<double>(physical.rate);
    EXPECT_EQ(score(physical, justBelowOne), 99);

    // Only a value of exactly 1 scores 100; find a day where the sine rounds to 1.
    const double peak = (M_PI / 2) / static_cast<double>(physical.rate);
    EXPECT_EQ(value(physical, peak), 1.0);
    EXPECT_EQ(score(physical, peak), 100);
}

TEST(Column, SpansTheWidthFromMinusOneToPlusOne) {
    const double W = 269;
    EXPECT_EQ(column(physical, 0, W), 134); // value 0: the centre column
    EXPECT_DOUBLE_EQ(column(physical, (M_PI / 2) / static_cast<double>(physical.rate), W), 268); // +1: the last column
    EXPECT_NEAR(column(physical, (3 * M_PI / 2) / static_cast<double>(physical.rate), W), 0, 1e-12);
    // The physical column on 1 January 1998 for a birth on 15 March 1960.
    EXPECT_NEAR(column(physical, 13806, W), 134 + 0.99766 * 134, 0.01);
    // An even width puts the centre between two pixels.
    EXPECT_EQ(column(physical, 0, 10), 4.5);
}

} // namespace
