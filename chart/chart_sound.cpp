#include "chart/chart_sound.h"

#include "chart/cycle.h"
#include "chart/readout_cursor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chart {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ToneLevel = 0.22;
constexpr double TickLevel = 0.3;
constexpr double TickSeconds = 0.04;
constexpr double TickPitch = 1500;
// Long enough that a start or an end is no click, short enough to be heard as neither.
constexpr double FadeSeconds = 0.01;
// A span of no length is one moment: it sounds for a second.
constexpr double MomentSeconds = 1;

// Each voice's timbre: its harmonics' levels, scaled so that the loudest sum stays within 1.
double wave(std::size_t voice, double turns) {
    const double x = 2 * Pi * turns;
    switch (voice) {
    case 0: // odd harmonics, bright like a soft square
        return (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5) / (1 + 1.0 / 3 + 1.0 / 5);
    case 1:
        return std::sin(x);
    default: // the first harmonics falling away, reedy like a soft sawtooth
        return (std::sin(x) + std::sin(2 * x) / 2 + std::sin(3 * x) / 4) / (1 + 0.5 + 0.25);
    }
}

// Left to right, with equal power at every place.
struct Place {
    double left;
    double right;
};

Place place(std::size_t voice) {
    constexpr double positions[] = {-0.7, 0, 0.7};
    const double angle = (positions[voice] + 1) * Pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

std::int16_t sample(double level) {
    return static_cast<std::int16_t>(std::lround(std::clamp(level, -1.0, 1.0) * 32767));
}

} // namespace

ChartSound::ChartSound(DateValue birth, DateValue spanStart, DateValue spanEnd, DateValue from,
                       unsigned parts)
    : m_birth(birth)
    , m_end(spanEnd)
    , m_position(std::clamp(from, spanStart, spanEnd))
    , m_spanDays(std::max(0.0, spanEnd - spanStart))
    , m_parts(parts) {
    if (!(spanStart <= spanEnd) || !std::isfinite(spanStart) || !std::isfinite(spanEnd)) {
        m_position = spanEnd;
        m_finished = true;
    }
}

double ChartSound::secondsFor(double spanDays) {
    // Four seconds for a month, growing with the square root of the span: a year takes a
    // quarter of a minute, a decade under fifty seconds; never under two.
    return std::clamp(4 * std::sqrt(std::max(0.0, spanDays) / 30), 2.0, 50.0);
}

double ChartSound::pitch(double value) {
    return 220 * std::exp2(std::clamp(value, -1.0, 1.0) + 1);
}

void ChartSound::setSpeed(double speed) {
    if (std::isfinite(speed))
        m_speed = boundedSpeed(speed);
}

double ChartSound::daysPerSecond() const {
    return m_spanDays / secondsFor(m_spanDays) * m_speed;
}

std::size_t ChartSound::render(std::int16_t* out, std::size_t frames) {
    const double step = daysPerSecond() / SampleRate;
    const auto fadeFrames = static_cast<long long>(FadeSeconds * SampleRate);
    const auto momentFrames = static_cast<long long>(MomentSeconds / m_speed * SampleRate);
    std::size_t written = 0;
    while (written < frames && !m_finished) {
        const bool atEnd = m_spanDays > 0 ? m_position >= m_end : m_frame >= momentFrames;
        double gain = std::min(1.0, static_cast<double>(m_frame) / fadeFrames);
        if (atEnd) {
            gain = std::min(gain, 1 - static_cast<double>(m_tailFrames) / fadeFrames);
            if (++m_tailFrames > fadeFrames) {
                m_finished = true;
                break;
            }
        }
        const double age = m_position - m_birth;
        double left = 0;
        double right = 0;
        for (std::size_t i = 0; i < Cycles.size(); ++i) {
            Voice& voice = m_voices[i];
            const double value = chart::value(Cycles[i], age);
            voice.phase = std::fmod(voice.phase + pitch(value) / SampleRate, 1.0);
            double level = 0;
            if ((m_parts & (1u << i)) != 0)
                level += ToneLevel * wave(i, voice.phase);

            // A tick where the phase passes a multiple of pi since the last frame, or stands on
            // one at the first.
            const double halfTurns = phase(Cycles[i], age) / Pi;
            const double before = m_frame == 0 ? std::nextafter(halfTurns, -INFINITY)
                                               : phase(Cycles[i], m_lastAge) / Pi;
            if (std::floor(halfTurns) != std::floor(before)) {
                voice.tick = 0;
                voice.tickPhase = 0;
            }
            if (voice.tick < TickSeconds) {
                voice.tickPhase = std::fmod(voice.tickPhase + TickPitch / SampleRate, 1.0);
                if ((m_parts & Ticks) != 0)
                    level += TickLevel * std::exp(-voice.tick / (TickSeconds / 4)) *
                             std::sin(2 * Pi * voice.tickPhase);
                voice.tick += 1.0 / SampleRate;
            }
            const Place where = place(i);
            left += level * where.left;
            right += level * where.right;
        }
        out[2 * written] = sample(left * gain);
        out[2 * written + 1] = sample(right * gain);
        ++written;
        ++m_frame;
        m_lastAge = age;
        if (!atEnd)
            m_position = m_spanDays > 0 ? std::min(m_end, m_position + step) : m_position;
    }
    return written;
}

std::vector<std::int16_t> renderChartSound(DateValue birth, DateValue spanStart, DateValue spanEnd,
                                           unsigned parts) {
    ChartSound sound(birth, spanStart, spanEnd, spanStart, parts);
    std::vector<std::int16_t> samples;
    constexpr std::size_t Piece = 4096;
    while (!sound.finished()) {
        const std::size_t at = samples.size();
        samples.resize(at + Piece * ChartSound::Channels);
        const std::size_t frames = sound.render(samples.data() + at, Piece);
        samples.resize(at + frames * ChartSound::Channels);
    }
    return samples;
}

namespace {

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string wavBytes(const std::vector<std::int16_t>& samples, int channels, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::string bytes = "RIFF";
    put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2); // PCM
    put(bytes, static_cast<std::uint32_t>(channels), 2);
    put(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    put(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    put(bytes, blockAlign, 2);
    put(bytes, 16, 2);
    bytes += "data";
    put(bytes, dataSize, 4);
    bytes.reserve(bytes.size() + dataSize);
    for (const std::int16_t s : samples)
        put(bytes, static_cast<std::uint16_t>(s), 2);
    return bytes;
}

} // namespace chart
