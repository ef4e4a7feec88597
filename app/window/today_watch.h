#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <functional>

class QTimer;

namespace app {

/// Today, from a clock: looked at when asked, and again at each local midnight while a chart is
/// drawn, so that today's mark moves while the program stays open. A timer counts no time the
/// computer sleeps, so the window asks for another look when it is shown again.
class TodayWatch final : public QObject {
    Q_OBJECT

public:
    /// Where today comes from: the local clock, unless a test sets another.
    using Clock = std::function<QDateTime()>;

    explicit TodayWatch(QObject* parent);

    /// Looks at the new clock at once.
    void setClock(Clock clock);
    QDate today() const { return m_today; }
    /// Looks at the clock now; while `watching`, again at the next local midnight.
    void look(bool watching);
    /// Looks again if the day has changed since the last look (after a sleep, say) while
    /// watching.
    void lookIfDayChanged();

signals:
    /// Each look, with the day it saw.
    void looked(QDate today);

private:
    Clock m_clock;
    QDate m_today;
    bool m_watching = false;
    QTimer* m_midnight;
};

} // namespace app
