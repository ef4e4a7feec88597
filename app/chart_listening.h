#pragma once

#include "chart/chart_model.h"
#include "chart/date_text.h"

#include <QObject>
#include <QString>

#include <memory>

namespace toolkit {
class ChartArea;
}

class ChartPlayer;

/// The chart for the ear and for getting around it quickly: the days that matter (each cycle's
/// highs, lows and critical days), which N and Shift+N reach and a row's accessible name tells,
/// and the chart as sound, which Space plays from the readout row and pauses, with + and - for
/// its speed, the readout row following what is heard.
class ChartListening final : public QObject {
    Q_OBJECT

public:
    ChartListening(toolkit::ChartArea& area, const chart::DateText& dates,
                   QObject* parent = nullptr);

    /// After every Calculate, with the chart it left (drawn or not).
    void chartChanged(std::shared_ptr<const chart::ChartModel> chart);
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
    void goToEvent(bool forward);

    toolkit::ChartArea& m_area;
    const chart::DateText& m_dates;
    ChartPlayer* m_player;
    std::shared_ptr<const chart::ChartModel> m_chart = std::make_shared<const chart::ChartModel>();
    int m_speedStep = 0;
    bool m_silent = false;
};
