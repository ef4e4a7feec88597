/*
 * Plays a chart's sound through an output made by a separately loaded module, and reports the date
 * being heard. The output pulls its samples through render(), ahead of their being heard, so
 * render() leaves a mark for each piece and heardDate() sets those marks against the frames
 * already played. A timer sends the date on while the sound lasts, and pause() ends both a stopped
 * and a finished sound.
 */
#include "app/chart_player.h"

#include "toolkit/sound_output.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

using chart::ChartSound;
using chart::DateValue;
using toolkit::CreateSoundOutput;
using toolkit::SoundOutputFactory;

namespace {

constexpr int FollowMilliseconds = 50;

} // namespace

ChartPlayer::ChartPlayer(QObject* parent)
    : QObject(parent) {
    m_follow.setInterval(FollowMilliseconds);
    connect(&m_follow, &QTimer::timeout, this, &ChartPlayer::follow);
}

ChartPlayer::~ChartPlayer() {
    // The output's code lives in the module: it goes first.
    m_output.reset();
}

// Beside the program in the build, under the library folder once installed.
bool ChartPlayer::loadOutput() {
    if (m_output)
        return true;
    if (!m_module.isLoaded()) {
        const QDir here(QCoreApplication::applicationDirPath());
        // filePath() returns an absolute path unchanged, so the folder set by the build may be
        // absolute or relative to the program.
        for (const QString& folder : {here.path(), here.filePath(QStringLiteral(TRIVANE_SOUND_MODULE_DIR))}) {
            m_module.setFileName(QDir(folder).filePath(QStringLiteral("libtrivane-sound")));
            if (m_module.load())
                break;
        }
    }
    // A library that did not load and one without the function both give null here. The output
    // then stays empty, and the next play tries again.
    const auto create = reinterpret_cast<CreateSoundOutput>(m_module.resolve(SoundOutputFactory));
    if (create)
        m_output.reset(create());
    return m_output != nullptr;
}

bool ChartPlayer::play(DateValue birth, DateValue spanStart, DateValue spanEnd, DateValue from) {
    pause();
    if (!loadOutput())
        return false;
    m_sound = std::make_unique<ChartSound>(birth, spanStart, spanEnd, from);
    m_sound->setSpeed(m_speed);
    m_marks.clear();
    m_rendered = 0;
    m_end = spanEnd;
    // The sound, the empty marks and the frame count must be ready by now, since the output may
    // ask render() for samples from here on.
    if (!m_output->start(ChartSound::SampleRate,
                         [this](std::int16_t* out, std::size_t frames) { return render(out, frames); })) {
        m_sound.reset();
        return false;
    }
    m_follow.start();
    return true;
}

std::size_t ChartPlayer::render(std::int16_t* out, std::size_t frames) {
    if (!m_sound)
        return 0;
    // The mark is taken before rendering, which moves the sound's position on to the end of the
    // piece.
    m_marks.push_back({m_rendered, m_sound->position(),
                       m_sound->daysPerSecond() / ChartSound::SampleRate});
    const std::size_t rendered = m_sound->render(out, frames);
    m_rendered += static_cast<long long>(rendered);
    return rendered;
}

DateValue ChartPlayer::heardDate() const {
    if (m_marks.empty())
        return m_sound ? m_sound->position() : m_end;
    const long long played = m_output ? m_output->playedFrames() : 0;
    // Finds the last mark at or before the played frame. With marks at frames 0 and 1000 and 1500
    // frames played, it is the second, and 500 frames at its pace are added to its date.
    auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), played,
                                 [](long long frame, const Mark& m) { return frame < m.frame; });
    if (mark != m_marks.begin())
        --mark;
    return std::min(m_end, mark->date + static_cast<double>(played - mark->frame) * mark->daysPerFrame);
}

void ChartPlayer::follow() {
    if (!m_sound)
        return;
    if (m_output->playing()) {
        emit heard(heardDate());
        return;
    }
    // The output has stopped by itself, so the sound is cleared and its end reported as for a
    // pause.
    pause();
}

void ChartPlayer::pause() {
    if (!m_sound)
        return;
    // The date has to be read before the output is stopped and the sound dropped. The signal goes
    // out last, so a slot that calls pause() again finds nothing to do.
    const DateValue date = m_output->playing() ? heardDate() : m_sound->position();
    m_follow.stop();
    m_output->stop();
    m_sound.reset();
    emit stopped(date);
}

void ChartPlayer::setSpeed(double speed) {
    m_speed = speed;
    if (m_sound) {
        // From the next piece on; the marks keep the pace of the pieces already given.
        m_sound->setSpeed(m_speed);
    }
}
