/*
 * Turns key presses in the chart area into playing, speed changes and jumps between events, and
 * keeps the readout row in step with the sound. It filters the area's events, while the player
 * sends back dates that are mapped to the nearest row of the current chart. A new chart comes in
 * through chartChanged(), which ends the old sound first. A play that fails is remembered and
 * becomes part of the description.
 */
#include "app/chart_listening.h"

#include "app/chart_player.h"
#include "app/cycle_names.h"
#include "toolkit/chart_area.h"

#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>

using chart::ChartModel;
using chart::CycleEvent;
using chart::DateText;
using chart::DateValue;
using chart::EventSummary;
using toolkit::ChartArea;

namespace {

// The speed goes in steps of a half octave of tempo, from an eighth to eight times.
constexpr int SpeedSteps = 6;

} // namespace

ChartListening::ChartListening(ChartArea& area, const DateText& dates, QObject* parent)
    : QObject(parent)
    , m_area(area)
    , m_dates(dates)
    , m_player(new ChartPlayer(this)) {
    m_area.installEventFilter(this);
    m_player->loadOnceShown(m_area);
    m_area.setRowNote([this](int row) { return rowNote(row); });
    // Several reports in a row can fall on the same chart row, so the readout is moved only when
    // the row differs. The false keeps these moves from being spoken, unlike those after a key.
    connect(m_player, &ChartPlayer::heard, this, [this](DateValue date) {
        const int row = m_chart->rowNearest(date);
        if (row != m_area.readoutRow())
            m_area.moveReadout(row, false);
    });
    // Where the sound stops, the readout stays, and a screen reader speaks the row as after a
    // key, unless the focus has gone elsewhere.
    connect(m_player, &ChartPlayer::stopped, this, [this](DateValue date) {
        // This is also what makes chartChanged() quiet: it puts an undrawn model in place before
        // it pauses, so no row is looked up.
        if (m_chart->drawn())
            m_area.moveReadout(m_chart->rowNearest(date), m_area.hasFocus());
    });
}

void ChartListening::chartChanged(std::shared_ptr<const ChartModel> chart) {
    // The sound of the chart that was stops without moving the readout of the one that is.
    m_chart = std::make_shared<const ChartModel>();
    // pause() emits stopped before it returns, so the order matters: with the new chart already in
    // place, the old sound's date would move the new readout.
    m_player->pause();
    m_chart = std::move(chart);
}

QString ChartListening::rowNote(int row) const {
    QStringList happens;
    for (const CycleEvent& event : m_chart->eventsOnRow(row))
        happens << eventName(event.cycle, event.kind);
    // A row can hold more than one event of the same name. "physical high, emotional low, physical
    // high" becomes "physical high, emotional low", the first of each keeping its place.
    happens.removeDuplicates();
    return happens.join(tr(", ", "between two things that happen on one chart row"));
}

QString ChartListening::description() const {
    QString text = tr("N and Shift+N go to the next and the previous high, low or critical day "
                      "of any cycle; Space plays the chart as sound from the readout row and "
                      "pauses it, + and - change its speed.");
    if (m_chart->drawn()) {
        const EventSummary summary = m_chart->summary();
        const auto date = [this](DateValue when) {
            return QString::fromStdString(m_dates.formatShortDate(when));
        };
        // The summary is indexed by cycle as cycleName() is. Each first date is read only where
        // its count is above zero.
        for (std::size_t c = 0; c < summary.size(); ++c) {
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
            // The arg() with four strings fills all places in one pass, so a percent sign and
            // digit inside an inserted text is not taken for a place.
            text += QLatin1Char(' ') + tr("%1: %2; %3; %4.", "a cycle, then its highs, lows and "
                                                             "critical days over the chart")
                                           .arg(cycleName(c), highText, lowText,
                                                criticalText);
        }
    }
    if (m_silent)
        text += QLatin1Char(' ') + tr("No sound: there is no sound output to play it through.");
    return text;
}

// Returning true uses the key up, so the area does not see it; false lets the area handle it as
// usual.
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
    // Keys on the number pad carry a modifier of their own, which must not count as one held down.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Space:
        // With a modifier, Space is treated as any other key: leaving the switch pauses the sound
        // and passes the key on.
        if (modifiers != Qt::NoModifier)
            break;
        togglePlay();
        return true;
    // The modifiers are not looked at, because plus needs Shift on many keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        changeSpeed(key->key() == Qt::Key_Plus ? 1 : -1);
        return true;
    case Qt::Key_N:
        if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
            break;
        // Pausing comes first because it moves the readout to the row being heard, and the search
        // for the next event starts from there.
        m_player->pause();
        goToEvent(modifiers == Qt::NoModifier);
        return true;
    // A modifier arrives as a key press of its own. Without this case, pressing Shift to type a
    // plus would stop the sound before its speed could change.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return false;
    default:
        break;
    }
    // Any other key takes the reader elsewhere: the sound stops where it is, then the key does
    // its own work.
    m_player->pause();
    return false;
}

void ChartListening::togglePlay() {
    if (m_player->isPlaying()) {
        m_player->pause();
        return;
    }
    if (!m_chart->drawn() || !m_area.readout(m_area.readoutRow()))
        return;
    // From the readout row; from the top once the readout stands on the last row.
    const int last = m_chart->lastRow();
    // With a last row of 39, a readout on row 12 starts there and one on row 39 starts again at
    // row 0.
    const int row = m_area.readoutRow() >= last ? 0 : m_area.readoutRow();
    if (m_player->play(m_chart->dates().birth, m_chart->dateAt(0), m_chart->dateAt(last),
                       m_chart->dateAt(row)))
        return;
    // The first failed play is announced and changes the description; later ones are silent, as
    // the description already tells of it.
    if (!m_silent) {
        m_silent = true;
        emit descriptionChanged();
        emit say(tr("No sound: there is no sound output to play it through."));
    }
}

// The step is kept as a whole number and the speed worked out from it, so going up and down again
// returns to exactly 1. Step 3 gives 2 to the power 1.5, about 2.83, spoken as 2.8. The speed can
// be set while nothing plays and holds for the next play.
void ChartListening::changeSpeed(int steps) {
    m_speedStep = std::clamp(m_speedStep + steps, -SpeedSteps, SpeedSteps);
    const double speed = std::exp2(m_speedStep / 2.0);
    m_player->setSpeed(speed);
    emit say(tr("Sound speed %1 times").arg(QLocale().toString(speed, 'g', 2)));
}

// When there is no further event in that direction, the readout stays where it is.
void ChartListening::goToEvent(bool forward) {
    if (const auto row = m_chart->nextEventRow(m_area.readoutRow(), forward))
        m_area.moveReadout(*row, true);
}
