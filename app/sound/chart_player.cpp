#include "app/sound/chart_player.h"

#include "toolkit/sound_output.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace app {

using chart::ChartSound;
using chart::DateValue;
using toolkit::SoundOutput;

namespace {

constexpr int FollowMilliseconds = 50;
// From the window's first paint to the sound module's load. The frame, and whatever the desktop
// does to show it, have the cores first: on two, mapping Qt Multimedia and the sound server's
// client beside them delays the window a person is waiting for. A Space sooner than that loads
// the module itself.
constexpr int LoadAfterPaintMilliseconds = 200;

} // namespace

ChartPlayer::ChartPlayer(QObject* parent)
    : QObject(parent)
    , m_module(QStringLiteral(TRIVANE_SOUND_MODULE_FILE)) {
    m_follow.setInterval(FollowMilliseconds);
    connect(&m_follow, &QTimer::timeout, this, &ChartPlayer::follow);
}

ChartPlayer::~ChartPlayer() {
    // A load under way ends first. The output's code lives in the module: it goes first.
    if (m_loading.valid())
        m_loading.wait();
    m_output.reset();
}

void ChartPlayer::loadOnceShown(QWidget& widget) {
    widget.installEventFilter(this);
}

bool ChartPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(LoadAfterPaintMilliseconds, this, &ChartPlayer::loadInBackground);
    }
    return QObject::eventFilter(watched, event);
}

// Loading the library, Qt Multimedia and the sound server's client with it, takes a few
// milliseconds from the page cache and far more from a cold disk: too long to wait for at a key.
// The output made there only holds its settings; the sink and the connection to the sound server
// are made by `start`, in this thread, to which Qt Multimedia's objects belong.
void ChartPlayer::loadInBackground() {
    if (m_output || m_loading.valid())
        return;
    m_loading = std::async(std::launch::async, [this] { return m_module.make<SoundOutput>(); });
}

bool ChartPlayer::loadOutput() {
    if (!m_output)
        m_output = m_loading.valid() ? m_loading.get() : m_module.make<SoundOutput>();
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
    pause();
}

void ChartPlayer::pause() {
    if (!m_sound)
        return;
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

} // namespace app
