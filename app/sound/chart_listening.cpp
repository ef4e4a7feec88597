/*
 * Links the chart area's keyboard and readout to the sound player. Key presses reach eventFilter()
 * before the area sees them; Space and the speed keys are used up there, while others stop the
 * sound and go on to the area. While playing, the player reports the date heard and the readout's
 * cursor follows it, so a pause leaves the cursor where the sound ended and the next play starts
 * from it. The same chart also supplies the texts for a screen reader: a row's events and the
 * summary in description().
 */
#include "app/sound/chart_listening.h"

#include "app/sound/chart_player.h"
#include "app/words/cycle_names.h"
#include "toolkit/chart_area.h"

#include "chart/chart_model.h"

#include <QKeyEvent>
#include <QLocale>
#include <QSignalBlocker>

namespace app {

using chart::ChartModel;
using chart::CycleEvent;
using chart::DateText;
using chart::DateValue;
using chart::EventSummary;
using chart::ReadoutCursor;
using toolkit::ChartArea;

// The player is a child of this object, so Qt deletes it with it. The area and the dates are only
// referred to and must stay alive as long as this object is used.
ChartListening::ChartListening(ChartArea& area, const DateText& dates, QObject* parent)
    : QObject(parent)
    , m_area(area)
    , m_dates(dates)
    , m_player(new ChartPlayer(this)) {
    m_area.installEventFilter(this);
    m_player->loadOnceShown(m_area);
    m_area.setRowNote([this](int row) { return rowNote(row); });
    // The readout is refreshed only when follow() reports true, and with false as its argument, so
    // that a screen reader does not talk over the sound.
    connect(m_player, &ChartPlayer::heard, this, [this](DateValue date) {
        if (m_area.cursor().follow(date))
            m_area.showReadout(false);
    });
    // Where the sound stops, the readout stays, and a screen reader speaks the row as after a
    // key, unless the focus has gone elsewhere.
    connect(m_player, &ChartPlayer::stopped, this, [this](DateValue date) {
        ReadoutCursor& cursor = m_area.cursor();
        if (!cursor.drawn())
            return;
        cursor.follow(date);
        m_area.showReadout(m_area.hasFocus());
    });
}

void ChartListening::chartChanged() {
    // The sound of the chart that was stops without moving the readout on the one that is.
    const QSignalBlocker quiet(m_player);
    m_player->pause();
}

// On a long span one row can cover several days and hold the same event twice; each name is then
// given once. A row without events gives an empty text.
QString ChartListening::rowNote(int row) const {
    QStringList happens;
    for (const CycleEvent& event : m_area.cursor().chart().eventsOnRow(row))
        happens << eventName(event.cycle, event.kind);
    happens.removeDuplicates();
    return happens.join(tr(", ", "between two things that happen on one chart row"));
}

QString ChartListening::description() const {
    QString text = tr("N and Shift+N go to the next and the previous high, low or critical day "
                      "of any cycle; Space plays the chart as sound from the readout row and "
                      "pauses it, + and - change its speed.");
    const ChartModel& chart = m_area.cursor().chart();
    // Without a drawn chart there is nothing to summarise, and the text tells just the keys.
    if (chart.drawn()) {
        const EventSummary summary = chart.summary();
        const auto date = [this](DateValue when) {
            return QString::fromStdString(m_dates.formatShortDate(when));
        };
        for (std::size_t c = 0; c < summary.size(); ++c) {
            // Each entry has a count and a first date; the date is read only where the count is
            // above zero, since with none there is no first day to name.
            const auto& [highs, lows, criticals] = summary[c];
            const QString highText =
                highs.count > 0
                    ? tr("highs %1, the first on %2").arg(highs.count).arg(date(highs.first))
                    : tr("no high");
            const QString lowText =
                lows.count > 0
                    ? tr("lows %1, the first on %2").arg(lows.count).arg(date(lows.first))
                    : tr("no low");
            const QString criticalText = criticals.count > 0
                                             ? tr("critical days %1, the first on %2")
                                                   .arg(criticals.count)
                                                   .arg(date(criticals.first))
                                             : tr("no critical day");
            text += QLatin1Char(' ') + tr("%1: %2; %3; %4.", "a cycle, then its highs, lows and "
                                                             "critical days over the chart")
                                           .arg(cycleName(c), highText, lowText,
                                                criticalText);
        }
    }
    // Set by the first play that fails, so the text does not claim a lack of sound before one was
    // tried.
    if (m_silent)
        text += QLatin1Char(' ') + tr("No sound: there is no sound output to play it through.");
    return text;
}

// Returning true uses the key up; returning false lets the area handle it as well. Losing the
// focus also pauses, because the keys that stop the sound would no longer arrive here.
bool ChartListening::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_area)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        m_player->pause();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is not a key held down, so it is taken off before the test for modifiers.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Space:
        // Space with a modifier is not the play key: it leaves the switch, pauses the sound and
        // goes on to the area.
        if (modifiers != Qt::NoModifier)
            break;
        togglePlay();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Modifiers are ignored here, since + needs Shift on many keyboards.
        changeSpeed(key->key() == Qt::Key_Plus ? 1 : -1);
        return true;
    // A modifier pressed alone leaves the sound running; otherwise the Shift on the way to + would
    // pause it before the speed could change.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return false;
    default:
        break;
    }
    // Any other key takes the reader elsewhere: the sound stops where it is, then the key does
    // its own work (the area's keys, N among them, move the readout's cursor).
    m_player->pause();
    return false;
}

void ChartListening::togglePlay() {
    if (m_player->isPlaying()) {
        m_player->pause();
        return;
    }
    const ReadoutCursor& cursor = m_area.cursor();
    const ChartModel& chart = cursor.chart();
    // Nothing plays unless the chart is drawn and the cursor's row has a readout to start from.
    if (!chart.drawn() || !m_area.readout(cursor.row()))
        return;
    // The player gets the birth date, the dates of the first and last rows as the range, and the
    // date to start at. True means that it plays; false leads to the notice below.
    if (m_player->play(chart.dates().birth, chart.dateAt(0), chart.dateAt(chart.lastRow()),
                       chart.dateAt(cursor.playFrom())))
        return;
    if (!m_silent) {
        // Set before the signal, so that a listener that asks for description() at once gets the
        // new sentence. Later failures are not announced again.
        m_silent = true;
        emit descriptionChanged();
        emit say(tr("No sound: there is no sound output to play it through."));
    }
}

// The cursor keeps the speed, and the value read back from it goes to both the player and the
// spoken text, so they agree even if the step was not taken in full. Two significant digits are
// spoken: 0.75 is said whole.
void ChartListening::changeSpeed(int steps) {
    ReadoutCursor& cursor = m_area.cursor();
    cursor.changeSpeed(steps);
    m_player->setSpeed(cursor.speed());
    emit say(tr("Sound speed %1 times").arg(QLocale().toString(cursor.speed(), 'g', 2)));
}

} // namespace app
