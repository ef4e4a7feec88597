#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace toolkit {

/// The desktop's sound output as the chart's player sees it. It lives in a module of its own,
/// loaded at the first Space, so that the sound machinery (Qt Multimedia and the sound server's
/// client) costs the start nothing, and the program still runs, silent, where that module or the
/// sound server is missing.
class SoundOutput {
public:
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

/// The module's one entry point, looked up by this name; the caller owns what it returns.
inline constexpr char SoundOutputFactory[] = "trivane_create_sound_output";
using CreateSoundOutput = SoundOutput* (*)();

} // namespace toolkit
