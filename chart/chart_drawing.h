#pragma once

#include "chart/chart_state.h"
#include "chart/cycle.h"
#include "chart/date_text.h"
#include "chart/drawing_surface.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace chart {

/// The texts of the three date boxes, as typed.
struct DateBoxes {
    std::string birth;
    std::string start;
    std::string end;
};

/// How many date labels stand beside the chart: label i names the date i twelfths of the span on.
inline constexpr std::size_t DateLabelCount = 12;
/// The captions of the date labels beside the chart, top to bottom.
using DateLabels = std::array<std::string, DateLabelCount>;

/// The three dates a chart is drawn for, read and in order (birth <= start <= end).
struct ChartDates {
    DateValue birth = 0;
    DateValue start = 0;
    DateValue end = 0;

    bool operator==(const ChartDates&) const = default;
};

/// What Calculate found wrong with one box.
enum class BoxProblem {
    None,
    NotADate,    ///< the text is no date
    BeforeBirth, ///< a date earlier than the date of birth
    BeforeStart, ///< an end date earlier than the start date
};

/// What became of a Calculate: a chart, or what is wrong with which box, so that the window can
/// say so where the user looks.
struct CalculateOutcome {
    BoxProblem birth = BoxProblem::None;
    BoxProblem start = BoxProblem::None;
    BoxProblem end = BoxProblem::None;
    /// The dates as read, where they drew a chart: what the window keeps, saves and exports.
    std::optional<ChartDates> dates;

    bool drawn() const {
        return birth == BoxProblem::None && start == BoxProblem::None && end == BoxProblem::None;
    }
    bool operator==(const CalculateOutcome&) const = default;
};

/// Draws the chart of birth, start and end, already read and in order (birth <= start <= end):
/// clears the surface, draws the three cycles from the start date in row 0 to the end date in the
/// last row and the centre line over them, fills the date labels, and records the chart in state.
/// The window draws through it on Calculate, and anything that redraws a chart from its dates alone
/// (onto an image, a file or a page) draws the very same chart.
void drawChart(DateValue birth, DateValue start, DateValue end, DrawingSurface& graph,
               const DateText& dates, DateLabels& labels, ChartState& state);

/// A legend's sample of a cycle's curve, drawn as the chart draws the curve: a level stroke across
/// the middle row of the surface, with the curve's rim in its pattern, and its marker in the
/// middle. The surface is not cleared: the legend stands on the window's own background.
void drawLegendSample(const Cycle& cycle, DrawingSurface& surface);

/// The Calculate action: clears the chart, reads the three dates and, when they parse and stand
/// in order (birth <= start <= end), draws the three cycles from the start date in row 0 to the
/// end date in the last row, fills the date labels, draws the centre line and records the chart
/// for the pointer readout. Otherwise the area stays cleared, the labels empty and the state as
/// before any chart, so nothing goes on describing a chart that is gone; the outcome names every
/// box whose text is no date and the later box of each pair that stands in the wrong order.
CalculateOutcome drawChartFromBoxes(const DateBoxes& boxes, DrawingSurface& graph,
                                    const DateText& dates, DateLabels& labels, ChartState& state);

} // namespace chart
