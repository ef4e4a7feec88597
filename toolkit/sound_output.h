#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace toolkit {

/// The desktop's sound output as the chart's player sees it. It lives in a module of its own,
/// loaded in the background once the window shows, so that the sound machinery (Qt Multimedia and
/// the sound server's client) costs the start nothing, and the program still runs, silent, where
/// that module or the sound server is missing. The module's entry makes it (see
/// app/module_loader.h) and may run in any thread; the output's own calls all come from the
/// thread that plays, the window's.
class SoundOutput {
public:
    static constexpr int Version = 1;
    static constexpr char Entry[] = "trivane_sound_output";

    /// Writes up to `frames` interleaved stereo 16-bit frames and returns how many; none at the end.
    using Source = std::function<std::size_t(std::int16_t* out, std::size_t frames)>;

    SoundOutput() = default;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    virtual ~SoundOutput() = default;

    /// Starts pulling from the source; false, and silent, with no sound device to play on.
    virtual bool start(int sampleRate, Source source) = 0;
    /// Stops at once, dropping what is buffered.
    virtual void stop() = 0;
    /// The frames the device has taken since the start.
    virtual std::int64_t playedFrames() const = 0;
    /// From the start until the source has ended and the device has played what it took.
    virtual bool playing() const = 0;
};

} // namespace toolkit

extern "C" Q_DECL_EXPORT toolkit::SoundOutput* trivane_sound_output(int version);
