#include "app/window/today_watch.h"

#include <QTimer>

#include <algorithm>

namespace app {

TodayWatch::TodayWatch(QObject* parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_today(m_clock().date())
    , m_midnight(new QTimer(this)) {
    m_midnight->setObjectName(QStringLiteral("midnight"));
    m_midnight->setSingleShot(true);
    m_midnight->setTimerType(Qt::PreciseTimer);
    connect(m_midnight, &QTimer::timeout, this, [this] { look(m_watching); });
}

void TodayWatch::setClock(Clock clock) {
    m_clock = std::move(clock);
    look(m_watching);
}

// The next look is at the next local midnight: the first moment of tomorrow, where a change of
// clocks skips midnight itself.
void TodayWatch::look(bool watching) {
    m_watching = watching;
    const QDateTime now = m_clock();
    m_today = now.date();
    if (m_watching) {
        const qint64 wait = now.msecsTo(m_today.addDays(1).startOfDay());
        m_midnight->start(static_cast<int>(std::clamp<qint64>(wait, 1, qint64{26} * 3600 * 1000)));
    } else {
        m_midnight->stop();
    }
    emit looked(m_today);
}

void TodayWatch::lookIfDayChanged() {
    if (m_watching && m_clock().date() != m_today)
        look(m_watching);
}

} // namespace app
