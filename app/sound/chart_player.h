#pragma once

#include "app/modules/module_loader.h"
#include "chart/chart_sound.h"

#include <QObject>
#include <QTimer>

#include <future>
#include <memory>
#include <vector>

class QWidget;

namespace toolkit {
class SoundOutput;
}

namespace app {

/// Plays the chart's sound through the desktop's sound server and tells which date is being
/// heard as it goes. The sound output is a module of its own, loaded in the background once the
/// window shows, so that the first play finds it ready; a play that comes while it loads waits for
/// it. With no module or no sound server nothing plays and `play` says so.
class ChartPlayer final : public QObject {
    Q_OBJECT

public:
    explicit ChartPlayer(QObject* parent = nullptr);
    ~ChartPlayer() override;
    Q_DISABLE_COPY_MOVE(ChartPlayer)

    /// Loads the sound output in the background a little after `widget` is first painted: after
    /// the window's first frame, not before it.
    void loadOnceShown(QWidget& widget);

    /// Plays the chart drawn for `birth` over its span, from `from` to the end; false when
    /// nothing can play it.
    bool play(chart::DateValue birth, chart::DateValue spanStart, chart::DateValue spanEnd,
              chart::DateValue from);
    /// Stops where it is; `stopped` tells the date last heard.
    void pause();
    bool isPlaying() const { return m_sound != nullptr; }

    /// Faster (> 1) or slower than the pace that fits the span, as the readout's cursor keeps it
    /// within its bounds; it holds for later plays too.
    void setSpeed(double speed);

signals:
    /// The date being heard, some twenty times a second while it plays.
    void heard(chart::DateValue date);
    /// Paused, or played to the end: the date last heard.
    void stopped(chart::DateValue date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadInBackground();
    bool loadOutput();
    std::size_t render(std::int16_t* out, std::size_t frames);
    chart::DateValue heardDate() const;
    void follow();

    // Where each rendered piece began, so that the frames played tell the date heard even
    // across a change of speed.
    struct Mark {
        long long frame;
        chart::DateValue date;
        double daysPerFrame;
    };

    // The loader is the background load's alone while one is under way; the output arrives
    // through the future.
    ModuleLoader m_module;
    std::future<std::unique_ptr<toolkit::SoundOutput>> m_loading;
    std::unique_ptr<toolkit::SoundOutput> m_output;
    std::unique_ptr<chart::ChartSound> m_sound;
    std::vector<Mark> m_marks;
    long long m_rendered = 0;
    chart::DateValue m_end = 0;
    double m_speed = 1;
    QTimer m_follow;
};

} // namespace app
