#pragma once

#include "chart/chart_model.h"
#include "chart/date_value.h"

#include <memory>
#include <optional>

namespace chart {

/// Where a key takes the readout: a row up or down, a page (from tick to tick), the first or
/// the last row, the previous or the next row on which a day matters, today's row.
enum class ReadoutMove {
    PreviousRow,
    NextRow,
    PageUp,
    PageDown,
    FirstRow,
    LastRow,
    PreviousEvent,
    NextEvent,
    Today,
};

/// How slow and how fast the chart's sound may play, against the pace that fits its span.
inline constexpr double SlowestSpeed = 0.125;
inline constexpr double FastestSpeed = 8;
/// A speed within those bounds: the one clamp every speed the sound plays at goes through.
double boundedSpeed(double speed);

/// The readout's place on the chart and every way the keys and the sound move it, worked out
/// here once: the widget maps a key to a move and shows the row the cursor reaches, the sound
/// plays from the cursor's row and moves it as it is heard, and neither has a rule of its own
/// for where a move leads. It reads the chart's model and knows no clock: today's day is handed
/// to it.
///
/// The row stands where the last key, pointer or sound left it, on a chart or not; a move needs a
/// drawn chart, and without one it goes nowhere.
class ReadoutCursor {
public:
    ReadoutCursor();

    /// The chart the moves go over (an undrawn model, or none, for no chart). The row stays where
    /// it was, and today's row is looked up on the new chart.
    void setChart(std::shared_ptr<const ChartModel> chart);
    const ChartModel& chart() const { return *m_chart; }
    bool drawn() const { return m_chart->drawn(); }

    /// Today's day (a midnight), or nothing; T reads its row while the chart reaches it.
    void setToday(std::optional<DateValue> day);
    std::optional<DateValue> today() const { return m_today; }
    /// The row that stands for today, or nothing while no chart reaches today.
    std::optional<int> todayRow() const { return m_todayRow; }

    /// The row the readout stands on, which the next move goes on from.
    int row() const { return m_row; }
    /// The pointer read `row`: the keys go on from there.
    void pointAt(int row) { m_row = row; }
    /// Takes the readout where `move` leads, within the drawing's rows. False, the row left as it
    /// was, where it leads nowhere: no chart drawn, no day that matters beyond the row, no today
    /// on the chart. A move that stays on its row (Up on the first row) still leads there.
    bool go(ReadoutMove move);

    /// The row Space plays from: the readout's, or the first once the readout stands on the last
    /// row that reads a moment of its own.
    int playFrom() const;
    /// The sound is heard at `moment`: the readout goes to the row nearest it. False when that is
    /// the row it stood on, or there is no chart.
    bool follow(DateValue moment);

    /// The playing speed against the pace that fits the span, 1 at first; it holds across charts.
    double speed() const { return m_speed; }
    /// Faster (steps > 0) or slower by half octaves of tempo, within the bounds.
    void changeSpeed(int steps);

private:
    std::shared_ptr<const ChartModel> m_chart;
    std::optional<DateValue> m_today;
    std::optional<int> m_todayRow;
    int m_row = 0;
    double m_speed = 1;
};

} // namespace chart
