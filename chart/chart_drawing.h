#pragma once

#include "chart/chart_model.h"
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

/// The captions of the date labels beside the chart, top to bottom.
using DateLabels = std::array<std::string, DateLabelCount>;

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
    /// Each box's date as read, where it reads: a reason about another box's date names it.
    std::optional<DateValue> birthRead;
    std::optional<DateValue> startRead;
    std::optional<DateValue> endRead;
    /// The dates as read, where they are all in order: what the window draws, keeps and exports.
    std::optional<ChartDates> dates;

    bool drawn() const {
        return birth == BoxProblem::None && start == BoxProblem::None && end == BoxProblem::None;
    }
    bool operator==(const CalculateOutcome&) const = default;
};

/// Draws the chart the model describes: clears the surface, draws the three cycles from the
/// start date in row 0 to the end date in the last row and the centre line over them. The window
/// draws through it on Calculate, and anything that redraws a chart (onto an image, a file or a
/// page) draws the very same chart.
void drawChart(const ChartModel& chart, DrawingSurface& graph);

/// The date labels' captions: each label's day as a short date.
DateLabels labelTexts(const ChartModel& chart, const DateText& dates);

/// A legend's sample of a cycle's curve, drawn as the chart draws the curve: a level stroke across
/// the middle row of the surface, with the curve's rim in its pattern, and its marker in the
/// middle. The surface is not cleared: the legend stands on the window's own background.
void drawLegendSample(const Cycle& cycle, DrawingSurface& surface);

/// Reads the three boxes once and checks their order (birth <= start <= end): the outcome names
/// every box whose text is no date and the later box of each pair that stands in the wrong order,
/// and holds the dates as read.
CalculateOutcome readBoxes(const DateBoxes& boxes, const DateText& dates);

/// The Calculate action: clears the chart, reads the three dates and, when they parse and stand
/// in order, makes the chart's model of them for the surface's height, draws it and fills the
/// date labels. Otherwise the area stays cleared, the labels empty and the model holds no chart,
/// so nothing goes on describing a chart that is gone.
CalculateOutcome drawChartFromBoxes(const DateBoxes& boxes, DrawingSurface& graph,
                                    const DateText& dates, DateLabels& labels, ChartModel& chart);

} // namespace chart
