#pragma once

#include "chart/date_value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace chart {

/// The chart as sound: each cycle a voice whose pitch follows its value, from 220 Hz at -1
/// through 440 Hz at 0 to 880 Hz at +1, two octaves on a logarithmic scale, so that equal steps
/// of the value sound as equal steps of pitch. Each voice has a timbre and a place in the stereo
/// field of its own (physical left and bright, emotional centre and pure, cognitive right and
/// reedy), and a short tick sounds in a voice's place where its cycle crosses zero. Time runs as
/// on the chart, from an earlier date to a later one, at a pace that fits the whole span: a few
/// seconds for a month, under a minute for decades.
///
/// It renders in pieces on request, so a player can change the speed while it plays and a file
/// gets the same sound in one go (renderChartSound). Plain arithmetic, no sound device.
class ChartSound {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    /// The voices and ticks that sound; tests pick one at a time to analyse it.
    enum Part : unsigned { Physical = 1, Emotional = 2, Cognitive = 4, Ticks = 8, Everything = 15 };

    /// The sound of the chart drawn for `birth`, whose span runs from `spanStart` to `spanEnd`,
    /// played from `from` to `spanEnd`. The span alone sets the pace, so that playing from the
    /// middle goes as fast as playing from the top.
    ChartSound(DateValue birth, DateValue spanStart, DateValue spanEnd, DateValue from,
               unsigned parts = Everything);

    /// Seconds for the whole span at normal speed.
    static double secondsFor(double spanDays);
    /// The value's pitch in hertz.
    static double pitch(double value);

    /// Faster (> 1) or slower (< 1) than the pace that fits the span, within the bounds of
    /// boundedSpeed (readout_cursor.h): from 1/8 to 8 times.
    void setSpeed(double speed);
    double speed() const { return m_speed; }
    /// Days of the chart per second of sound at the current speed.
    double daysPerSecond() const;

    /// Writes up to `frames` interleaved stereo frames; fewer (down to none) once the end is
    /// reached. The last frames fade out, so that the sound ends without a click.
    std::size_t render(std::int16_t* out, std::size_t frames);
    /// The date the next frame sounds.
    DateValue position() const { return m_position; }
    bool finished() const { return m_finished; }

private:
    struct Voice {
        double phase = 0;   ///< of the tone, in turns
        double tick = 1;    ///< seconds since the voice's last tick began; 1 means none sounds
        double tickPhase = 0;
    };

    DateValue m_birth;
    DateValue m_end;
    DateValue m_position;
    double m_spanDays;
    double m_speed = 1;
    unsigned m_parts;
    Voice m_voices[3];
    long long m_frame = 0;   ///< frames rendered so far
    double m_lastAge = 0;    ///< the age of the last frame rendered
    long long m_tailFrames = 0; ///< frames rendered after the end, while it fades out
    bool m_finished = false;
};

/// The whole sound of the chart from `spanStart` to `spanEnd`, at normal speed, as interleaved
/// stereo 16-bit samples.
std::vector<std::int16_t> renderChartSound(DateValue birth, DateValue spanStart,
                                           DateValue spanEnd,
                                           unsigned parts = ChartSound::Everything);

/// A RIFF WAVE file of interleaved 16-bit samples.
std::string wavBytes(const std::vector<std::int16_t>& samples, int channels = ChartSound::Channels,
                     int sampleRate = ChartSound::SampleRate);

} // namespace chart
