// The sound module: SoundOutput on Qt Multimedia's QAudioSink, which plays through the desktop's
// sound server. Built as a module of its own and loaded once the window shows. Nothing here touches
// Qt Multimedia before `start`: the entry may run in a thread of its own, while the sink and the
// sound server's connection belong to the thread that plays.

#include "toolkit/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cstring>
#include <memory>
#include <vector>

namespace toolkit {

namespace {

constexpr int BytesPerFrame = 2 * static_cast<int>(sizeof(std::int16_t));

// Hands the sink what the source renders, as it asks for it.
class PullDevice final : public QIODevice {
public:
    explicit PullDevice(SoundOutput::Source source)
        : m_source(std::move(source)) {}

    bool ended() const { return m_ended; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return (m_ended ? 0 : 1 << 20) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_ended)
            return 0;
        const auto frames = static_cast<std::size_t>(maxSize / BytesPerFrame);
        m_buffer.resize(frames * 2);
        const std::size_t rendered = frames > 0 ? m_source(m_buffer.data(), frames) : 0;
        if (frames > 0 && rendered == 0)
            m_ended = true;
        const auto bytes = static_cast<qint64>(rendered) * BytesPerFrame;
        std::memcpy(data, m_buffer.data(), static_cast<std::size_t>(bytes));
        return bytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    SoundOutput::Source m_source;
    std::vector<std::int16_t> m_buffer;
    bool m_ended = false;
};

class AudioSinkOutput final : public SoundOutput {
public:
    AudioSinkOutput() = default;
    ~AudioSinkOutput() override { stop(); }
    Q_DISABLE_COPY_MOVE(AudioSinkOutput)

    bool start(int sampleRate, Source source) override {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return false;
        m_sink = std::make_unique<QAudioSink>(device, format);
        // A short buffer: the readout row follows what is heard, not what was rendered.
        m_sink->setBufferSize(qsizetype{sampleRate / 8} * BytesPerFrame);
        m_device = std::make_unique<PullDevice>(std::move(source));
        m_device->open(QIODevice::ReadOnly);
        m_sink->start(m_device.get());
        if (m_sink->error() != QAudio::NoError) {
            stop();
            return false;
        }
        m_rate = sampleRate;
        return true;
    }

    void stop() override {
        if (m_sink)
            m_sink->stop();
        m_sink.reset();
        m_device.reset();
    }

    std::int64_t playedFrames() const override {
        return m_sink ? m_sink->processedUSecs() * m_rate / 1000000 : 0;
    }

    bool playing() const override {
        if (!m_sink)
            return false;
        const QAudio::State state = m_sink->state();
        if (state == QAudio::StoppedState)
            return false;
        return !(m_device->ended() && state == QAudio::IdleState);
    }

private:
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<PullDevice> m_device;
    int m_rate = 1;
};

} // namespace

} // namespace toolkit

extern "C" Q_DECL_EXPORT toolkit::SoundOutput* trivane_sound_output(int version) {
    return version == toolkit::SoundOutput::Version ? new toolkit::AudioSinkOutput : nullptr;
}
