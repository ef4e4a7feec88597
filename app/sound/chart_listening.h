#pragma once

#include "chart/date_text.h"

#include <QObject>
#include <QString>

namespace toolkit {
class ChartArea;
}

namespace app {

class ChartPlayer;

/// The chart for the ear: the days that matter (each cycle's highs, lows and critical days),
/// which a row's accessible name tells, and the chart as sound, which Space plays from the
/// readout's cursor and pauses, with + and - for the cursor's playing speed, the cursor following
/// what is heard. The area's own keys move the cursor (N and Shift+N among them); any key but
/// these stops the sound first.
class ChartListening final : public QObject {
    Q_OBJECT

public:
    ChartListening(toolkit::ChartArea& area, const chart::DateText& dates,
                   QObject* parent = nullptr);

    /// After every Calculate, once the area holds the chart it left (drawn or not).
    void chartChanged();
    /// What happens on a row, or nothing: "emotional critical day", "physical high, ...".
    QString rowNote(int row) const;
    /// The chart description's part: the keys, each cycle's days that matter over the span and,
    /// once a play found no sound, that it has none.
    QString description() const;

signals:
    /// The description's part changed.
    void descriptionChanged();
    /// A short text for a screen reader to say where the focus does not move.
    void say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void togglePlay();
    void changeSpeed(int steps);

    toolkit::ChartArea& m_area;
    const chart::DateText& m_dates;
    ChartPlayer* m_player;
    bool m_silent = false;
};

} // namespace app
