#pragma once

#include "chart/chart_state.h"
#include "chart/cycle.h"
#include "chart/date_value.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace chart {

/// How many date labels stand beside the chart, one a twelfth of the span apart.
inline constexpr std::size_t DateLabelCount = 12;

/// The three dates a chart is drawn for, read and in order (birth <= start <= end).
struct ChartDates {
    DateValue birth = 0;
    DateValue start = 0;
    DateValue end = 0;

    bool operator==(const ChartDates&) const = default;
};

/// What happens to a cycle on a day that matters: its score peaks, bottoms out, or its sign
/// changes (the "critical day" of a cycle).
enum class EventKind { High, Low, Critical };
/// Every kind, in the order of EventKind.
inline constexpr std::array EventKinds{EventKind::High, EventKind::Low, EventKind::Critical};

/// One day that matters to one cycle.
struct CycleEvent {
    std::size_t cycle; ///< index into Cycles
    EventKind kind;
    DateValue day;     ///< the whole day (its midnight), as the table of days shows it
    int row;           ///< the first row whose readout names that day, or the row holding it

    bool operator==(const CycleEvent&) const = default;
};

/// A date label: the day it names and the row its tick marks, whose readout names that day.
struct LabelMark {
    DateValue day = 0;
    int row = 0;

    bool operator==(const LabelMark&) const = default;
};

using LabelMarks = std::array<LabelMark, DateLabelCount>;

/// How many events of one kind a cycle has over the span, and the first of them.
struct EventCount {
    int count = 0;
    DateValue first = 0; ///< meaningful only with a count
};

/// Per cycle (in the order of Cycles) and per kind (in the order of EventKind).
using EventSummary = std::array<std::array<EventCount, 3>, Cycles.size()>;

/// Every fact of a drawn chart, worked out once from its three dates and its height in rows:
/// which moment each row reads and which row reads a day, the date labels and their rows, the
/// days that matter, and today's row. The window's labels, ticks and keys, the readout, what a
/// screen reader hears, the sound, the table of days and every picture read them here, so that
/// none of them can tell a different story from another.
///
/// Row y stands for the moment Pixel0Day + TPerPixel * y (ChartState); a day is "read" on a row
/// when the readout there writes that day, its moment rounded to the second as every text is.
class ChartModel {
public:
    /// No chart: nothing drawn, no rows to read.
    ChartModel() = default;
    /// The chart of `dates` on a drawing `height` pixels high: the start at row 0, the end at the
    /// last row.
    ChartModel(const ChartDates& dates, double height);

    bool drawn() const { return m_state.Drawn; }
    const ChartState& state() const { return m_state; }
    const ChartDates& dates() const { return m_dates; }
    /// The drawing's height, and the scale: pixels a day.
    double height() const { return m_height; }
    double pixelsPerDay() const { return m_ppd; }
    /// The drawing's rows; the last one that reads a moment of its own (row 0 alone on a chart
    /// of one moment).
    int rowCount() const { return m_rows; }
    int lastRow() const { return m_state.lastRow(m_rows); }

    /// The moment row `row` reads (a real, as the pointer gives it).
    DateValue dateAt(double row) const { return m_state.dateAt(row); }
    /// The calendar day the readout at a row names.
    DateValue dayAt(int row) const { return calendarDay(dateAt(row)); }
    /// The row that stands for the calendar day `day` (a midnight): the first row whose readout
    /// names that day or, where a row spans several days, the row whose span holds it. Nothing
    /// when there is no chart or its span misses the day.
    std::optional<int> rowOfDay(DateValue day) const;
    /// The row nearest to a moment, within the drawing: where a sound being heard stands.
    int rowNearest(DateValue moment) const;

    /// The date labels, top to bottom; all at row 0 on a chart of one moment.
    const LabelMarks& labels() const { return m_labels; }
    /// The labels' rows, each once, top to bottom: where the ticks stand.
    std::vector<int> tickRows() const;
    /// The next tick row after `row` (or before it, with `forward` false), where Page Down and
    /// Page Up go; past the last tick, the last row, and before the first, row 0.
    int pageFrom(int row, bool forward) const;

    /// Each cycle's highs, lows and critical days on the chart's span, in time order; on the
    /// same day, in the order of Cycles. A span of centuries holds hundreds of thousands: what
    /// reads them a row at a time asks eventsOnRow.
    std::vector<CycleEvent> events() const;
    /// The events of the days from `first` to `last` (midnights) that the chart reads.
    std::vector<CycleEvent> eventsOnDays(DateValue first, DateValue last) const;
    /// The events whose row is `row`.
    std::vector<CycleEvent> eventsOnRow(int row) const;
    /// The nearest row after `row` (or before it, with `forward` false) on which an event falls.
    std::optional<int> nextEventRow(int row, bool forward) const;
    EventSummary summary() const;

    /// The moment at which the table of days gives a day's scores: the day at the start's time
    /// of day, so that the table's first line is the chart's first row.
    DateValue sampleOf(DateValue day) const;

private:
    void placeLabels();
    /// The first row whose day is `day` or later, or m_rows when no row reads so late.
    int firstRowFrom(DateValue day) const;

    ChartDates m_dates;
    ChartState m_state;
    double m_height = 0;
    double m_ppd = 0;
    int m_rows = 0;
    LabelMarks m_labels{};
};

/// The days that matter to one cycle from day `first` to day `last` (midnights, both
/// included), counted from `birth`, with each day's score taken `timeOfDay` days after its
/// midnight: the day of the highest score around each peak, of the lowest around each low, and
/// the day nearer zero of the two between which the score's sign changes. In time order.
std::vector<std::pair<DateValue, EventKind>> daysThatMatter(const Cycle& cycle, DateValue birth,
                                                            DateValue first, DateValue last,
                                                            DateValue timeOfDay = 0);

} // namespace chart
