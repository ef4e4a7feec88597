/*
 * Checks the chart's sound by measuring what it renders: pitch, side, tick times, length, pace,
 * loudness and the bytes of the wave file. The tests of voices and ticks render one part alone,
 * split the interleaved samples with channel, and compare them with values worked out separately
 * from a cycle's rate and the days since birth. The test of speed drives a ChartSound directly,
 * calling render until finished turns true. The file tests read bytes back and compare them with
 * freshly rendered samples, so the file and the rendering have to agree. The tests share only
 * constants.
 */
#include "chart/chart_sound.h"
#include "chart/cycle.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

using chart::ChartSound;
using chart::Cycles;
using chart::DateValue;
using chart::renderChartSound;
using chart::wavBytes;
using chart::writeChartSound;
using chart::writeWav;

namespace {

constexpr int Rate = ChartSound::SampleRate;

// Day numbers, so that subtracting two gives days: end - start is 89, the span behind most of the
// lengths below.
const DateValue birth = iso(1960, 3, 15);
const DateValue start = iso(1998, 1, 1);
const DateValue end = iso(1998, 3, 31);

// One channel of interleaved stereo samples, or both mixed.
std::vector<double> channel(const std::vector<std::int16_t>& samples, int which) {
    std::vector<double> out(samples.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Dividing by 32768 brings a 16-bit sample into the range from -1 to just under 1.
        const double left = samples[2 * i] / 32768.0;
        const double right = samples[2 * i + 1] / 32768.0;
        if (which == 0)
            out[i] = left;
        else if (which == 1)
            out[i] = right;
        else
            out[i] = (left + right) / 2;
    }
    return out;
}

// The pitch of a stretch of one tone, from the times its rising zero crossings fall, each found
// between two samples by straight-line interpolation.
double pitchOf(const std::vector<double>& x, std::size_t from, std::size_t to) {
    // Positions are in samples and may be fractional. The window starts at from + 1 because each
    // step also looks at the sample before; to must not pass the end of x.
    std::vector<double> crossings;
    for (std::size_t i = from + 1; i < to; ++i) {
        // One side is strict and the other is not, so a sample of exactly 0 counts once and the
        // divisor can't be 0. With -0.25 followed by 0.75 the crossing lies -0.25 / -1 = 0.25 of a
        // sample after the first.
        if (x[i - 1] < 0 && x[i] >= 0)
            crossings.push_back(static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]));
    }
    // Too few crossings to measure give 0, which the caller takes for silence.
    if (crossings.size() < 3)
        return 0;
    // The periods are one fewer than the crossings: 5 crossings over 400 samples are 4 periods of
    // 100, and at 44100 samples a second that is 441 Hz.
    return (static_cast<double>(crossings.size()) - 1) * Rate /
           (crossings.back() - crossings.front());
}

// The pitch is 220 * 2^(value + 1), so -0.5 gives 220 * 1.414 = 311.127. A value of 2 is held at
// the pitch of 1.
TEST(ChartSound, PitchSpansTwoOctavesOnALogarithmicScale) {
    const struct {
        double value;
        double hertz;
    } cases[] = {{-1, 220}, {-0.5, 311.127}, {0, 440}, {0.5, 622.254}, {1, 880}, {2, 880}};
    for (const auto& c : cases)
        EXPECT_NEAR(ChartSound::pitch(c.value), c.hertz, 0.01) << c.value;
}

// Each voice alone, over the first quarter of 1998: in every 50 ms its pitch is that of its
// cycle's value at that moment to within a semitone, and it sounds from its own side.
TEST(ChartSound, EachVoiceFollowsItsCurveFromItsOwnPlace) {
    const double daysPerSecond = (end - start) / ChartSound::secondsFor(end - start);
    const unsigned parts[] = {ChartSound::Physical, ChartSound::Emotional, ChartSound::Cognitive};
    double loudness[3][2] = {};
    for (std::size_t c = 0; c < 3; ++c) {
        const auto samples = renderChartSound(birth, start, end, parts[c]);
        const auto mono = channel(samples, 2);
        // 50 ms is 2205 samples, which holds 11 periods of the lowest pitch, 220 Hz, well above
        // the three crossings pitchOf needs.
        const auto frame = static_cast<std::size_t>(Rate / 20);
        int frames = 0;
        for (std::size_t from = 0; from + frame <= mono.size(); from += frame, ++frames) {
            // The pitch glides within a frame, so what is heard is compared with the curve at the
            // frame's middle.
            const double seconds = (static_cast<double>(from) + frame / 2.0) / Rate;
            const double value = std::sin(static_cast<double>(Cycles[c].rate) *
                                          (start + seconds * daysPerSecond - birth));
            const double heard = pitchOf(mono, from, from + frame);
            // This has to stop the test, because the logarithm below has no finite value for 0.
            ASSERT_GT(heard, 0) << Cycles[c].name << " silent at " << seconds << " s";
            const double semitones = 12 * std::log2(heard / (220 * std::exp2(value + 1)));
            ASSERT_LT(std::abs(semitones), 1)
                << Cycles[c].name << " at " << seconds << " s: value " << value << ", heard "
                << heard << " Hz";
        }
        // Guards against a rendering so short that the loop checked next to nothing: 40 frames are
        // two seconds.
        EXPECT_GT(frames, 40);
        for (int side = 0; side < 2; ++side) {
            // Loudness is summed as energy, so the factor of 3 asked for below is about 1.7 in
            // amplitude.
            for (const double s : channel(samples, side))
                loudness[c][side] += s * s;
        }
    }
    EXPECT_GT(loudness[0][0], 3 * loudness[0][1]) << "physical on the left";
    EXPECT_NEAR(loudness[1][0], loudness[1][1], 0.01 * loudness[1][0]) << "emotional centred";
    EXPECT_GT(loudness[2][1], 3 * loudness[2][0]) << "cognitive on the right";
}

// The ticks alone: one at each zero crossing of each cycle, at its moment, on its cycle's side.
TEST(ChartSound, TicksFallWhereTheCurvesCrossZero) {
    const DateValue from = iso(1998, 1, 9);
    const DateValue to = iso(1998, 2, 20);
    const auto samples = renderChartSound(birth, from, to, ChartSound::Ticks);
    const double daysPerSecond = (to - from) / ChartSound::secondsFor(to - from);

    // Crossings the slow way, on a grid of a minute: where the value changes sign.
    struct Crossing {
        double seconds;
        std::size_t cycle;
    };
    std::vector<Crossing> expected;
    for (std::size_t c = 0; c < 3; ++c) {
        const auto rate = static_cast<double>(Cycles[c].rate);
        // Both ends of a step stay inside the span. A minute's step is fine enough: if the 42 days
        // played in 10 s, a minute would last about 0.17 ms, against the 5 ms allowed below.
        for (DateValue d = from; d + 1.0 / 1440 <= to; d += 1.0 / 1440) {
            if ((std::sin(rate * (d - birth)) < 0) != (std::sin(rate * (d + 1.0 / 1440 - birth)) < 0))
                expected.push_back({(d - from) / daysPerSecond, c});
        }
    }
    // The crossings were gathered cycle by cycle, and the grouping below looks only at the last
    // group, so they must be in order of time first.
    std::sort(expected.begin(), expected.end(),
              [](const Crossing& a, const Crossing& b) { return a.seconds < b.seconds; });
    ASSERT_GE(expected.size(), 4u);
    // Two cycles crossing together (on 9 February 1998 physical and emotional do, within a
    // second) tick together: one onset, heard from both places.
    std::vector<std::vector<Crossing>> together;
    for (const Crossing& crossing : expected) {
        // The distance is taken from the group's first crossing, not its latest: with 1.00, 1.03
        // and 1.07 s the third starts a new group.
        if (together.empty() || crossing.seconds - together.back().front().seconds > 0.06)
            together.emplace_back();
        together.back().push_back(crossing);
    }
    ASSERT_LT(together.size(), expected.size()) << "the span should hold a double crossing";

    // Onsets: the first loud sample after at least 20 ms of silence.
    const auto left = channel(samples, 0);
    const auto right = channel(samples, 1);
    std::vector<std::size_t> onsets;
    // Starts at a full second of quiet, so that a tick on the very first sample would count as an
    // onset.
    std::size_t quiet = Rate;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const bool loud = std::max(std::abs(left[i]), std::abs(right[i])) > 0.02;
        // A tick's own wave dips under the threshold as it swings through zero; asking for 882
        // quiet samples keeps those dips from counting as new onsets.
        if (loud && quiet >= static_cast<std::size_t>(Rate / 50))
            onsets.push_back(i);
        quiet = loud ? 0 : quiet + 1;
    }
    // The loop below indexes both lists by the same number, so unequal lengths must end the test
    // here.
    ASSERT_EQ(onsets.size(), together.size());
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const double seconds = static_cast<double>(onsets[i]) / Rate;
        EXPECT_NEAR(seconds, together[i].front().seconds, 0.005) << "tick " << i;
        // A double tick sounds from two places, so only its time is checked.
        if (together[i].size() > 1)
            continue;
        // Which side: a short window after the onset.
        double l = 0;
        double r = 0;
        // 400 samples are about 9 ms; the minimum keeps a tick near the end from reading past the
        // samples.
        for (std::size_t j = onsets[i]; j < std::min(left.size(), onsets[i] + 400); ++j) {
            l += left[j] * left[j];
            r += right[j] * right[j];
        }
        const std::size_t cycle = together[i].front().cycle;
        if (cycle == 0) {
            EXPECT_GT(l, 3 * r) << "tick " << i;
        } else if (cycle == 2) {
            EXPECT_GT(r, 3 * l) << "tick " << i;
        }
    }
}

TEST(ChartSound, LastsLongerForLongerSpansButNeverMinutes) {
    const struct {
        const char* name;
        double days;
        double atLeast;
        double atMost;
    } spans[] = {{"a day", 1, 1.5, 3},     {"a month", 31, 3, 6},    {"a quarter", 89, 5, 10},
                 {"a year", 365, 10, 20}, {"a decade", 3652, 25, 55}, {"a lifetime", 29220, 25, 55}};
    // Carries the previous length along, so a longer span may last as long as a shorter one but
    // not less.
    double before = 0;
    for (const auto& span : spans) {
        const double seconds = ChartSound::secondsFor(span.days);
        EXPECT_GE(seconds, span.atLeast) << span.name;
        EXPECT_LE(seconds, span.atMost) << span.name;
        EXPECT_GE(seconds, before) << span.name;
        before = seconds;
    }
    // What is rendered is as long as that, and the end of a moment's chart is a second's tone.
    const auto quarter = renderChartSound(birth, start, end);
    EXPECT_NEAR(static_cast<double>(quarter.size()) / 2 / Rate, ChartSound::secondsFor(end - start),
                0.02);
    const auto moment = renderChartSound(birth, start, start);
    EXPECT_NEAR(static_cast<double>(moment.size()) / 2 / Rate, 1, 0.02);
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the swap is the case under test.
    EXPECT_TRUE(renderChartSound(birth, end, start).empty()) << "an end before the start";
}

TEST(ChartSound, SpeedAndAStartFromTheMiddleKeepThePaceOfTheSpan) {
    const double whole = ChartSound::secondsFor(end - start);
    const auto seconds = [](ChartSound& sound) {
        // A frame is two samples, so 4096 frames need 8192 places. The count that render returns
        // is in frames, which is why it is divided by Rate alone.
        std::vector<std::int16_t> buffer(std::size_t{2} * 4096);
        std::size_t frames = 0;
        while (!sound.finished())
            frames += sound.render(buffer.data(), 4096);
        return static_cast<double>(frames) / Rate;
    };
    ChartSound twice(birth, start, end, start);
    twice.setSpeed(2);
    EXPECT_NEAR(seconds(twice), whole / 2, 0.02);
    ChartSound half(birth, start, end, start);
    half.setSpeed(0.5);
    EXPECT_NEAR(seconds(half), whole * 2, 0.02);
    // The fourth argument is the day to start from; starting halfway leaves half the length, as
    // the pace is still that of the whole span.
    ChartSound middle(birth, start, end, start + (end - start) / 2);
    EXPECT_NEAR(seconds(middle), whole / 2, 0.02);
    EXPECT_EQ(middle.position(), end);

    // A change of speed while it plays takes effect from there on.
    ChartSound changed(birth, start, end, start);
    std::vector<std::int16_t> buffer(std::size_t{2} * Rate);
    changed.render(buffer.data(), static_cast<std::size_t>(Rate)); // one second at normal speed
    changed.setSpeed(4);
    // Only the frames after the change are counted here, hence the 1 added for the second already
    // rendered. If the whole lasted 8 s, the total would be 1 + 7 / 4 = 2.75 s.
    EXPECT_NEAR(1 + seconds(changed), 1 + (whole - 1) / 4, 0.02);
    ChartSound clamped(birth, start, end, start);
    clamped.setSpeed(1000);
    EXPECT_EQ(clamped.speed(), 8);
    // NaN compares false with any limit, so it is a case apart from clamping: the speed set before
    // must stay.
    clamped.setSpeed(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clamped.speed(), 8);
}

TEST(ChartSound, EverythingTogetherNeverClipsAndStartsAndEndsQuietly) {
    // Birth is the start day, so the three cycles set out from 0 together.
    const auto samples = renderChartSound(iso(2000, 1, 1), iso(2000, 1, 1), iso(2000, 3, 1));
    ASSERT_FALSE(samples.empty());
    const auto peak = std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
        return std::abs(a) < std::abs(b);
    });
    EXPECT_LT(std::abs(*peak), 32000);
    // The lower bound keeps a nearly silent rendering from passing the clipping check.
    EXPECT_GT(std::abs(*peak), 8000);
    // Four samples are two stereo frames; staying under 400 of 32768, about 1 %, means no click at
    // either end.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_LT(std::abs(samples[i]), 400) << "first samples";
        EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 400) << "last samples";
    }
}

// Reads a little-endian number by going from its last byte to its first: 44 AC 00 00 in hex gives
// 0xAC44, 44100. The cast to unsigned char keeps a byte above 0x7F from spreading its sign over
// the higher bits.
std::uint32_t field(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

TEST(ChartSound, WaveFileHoldsTheSamplesBehindAPlainPcmHeader) {
    // Holds both extremes and -1, where a wrong byte order or lost sign would show. Three frames
    // make 12 bytes of data, 56 in all with the header, so the RIFF size is 48.
    const std::vector<std::int16_t> samples{0, -1, 32767, -32768, 5, 6};
    const std::string bytes = wavBytes(samples);
    ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(field(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(field(bytes, 16, 4), 16u);
    EXPECT_EQ(field(bytes, 20, 2), 1u) << "PCM";
    EXPECT_EQ(field(bytes, 22, 2), 2u) << "channels";
    EXPECT_EQ(field(bytes, 24, 4), 44100u);
    EXPECT_EQ(field(bytes, 28, 4), 44100u * 4) << "bytes a second";
    EXPECT_EQ(field(bytes, 32, 2), 4u) << "bytes a frame";
    EXPECT_EQ(field(bytes, 34, 2), 16u) << "bits a sample";
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(field(bytes, 40, 4), samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(field(bytes, 44 + 2 * i, 2)), samples[i]);

    EXPECT_FALSE(writeWav("/nonexistent-folder/chart.wav", samples));
}

TEST(ChartSound, FileHoldsWhatSpacePlaysFromTheTop) {
    const std::string path = testing::TempDir() + "chart_sound_test.wav";
    ASSERT_TRUE(writeChartSound(path, birth, start, end));
    std::string written;
    // If the file can't be opened, written stays empty and the comparison below fails.
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        // A short read is the end, or a failure: nothing more is read after either.
        std::size_t n = 0;
        do {
            n = std::fread(buffer, 1, sizeof buffer, file);
            written.append(buffer, n);
        } while (n == sizeof buffer);
        std::fclose(file);
    }
    // Removed before the comparison, so a mismatch leaves no file behind.
    std::remove(path.c_str());
    EXPECT_EQ(written, wavBytes(renderChartSound(birth, start, end)));
    EXPECT_FALSE(writeChartSound("/nonexistent-folder/chart.wav", birth, start, end));
}

} // namespace
