#include "chart/chart_drawing.h"

#include "chart/cycle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace chart {

namespace {

float toSurface(double coordinate) {
    return static_cast<float>(coordinate);
}

constexpr double Pi = std::numbers::pi;

// Markers every so many rows along each curve, the curves' markers a third of that apart, so that
// they seldom stand on the same rows.
constexpr std::size_t MarkerSpacing = 60;
constexpr std::size_t FirstMarkerRow = 30;
constexpr std::size_t MarkerStagger = 20;

struct Point {
    float x = 0;
    float y = 0;
};

// One drawing call of a curve: a lineTo to `to` or, for a reach out to a peak or low, a line from
// `from` back to `to`, the end of its row, so that the current position stays on the curve.
struct Step {
    Point to;
    bool reach = false;
    Point from;
};

// A curve as it is drawn: its first point, then its steps, and where its markers stand.
struct Trace {
    Point first;
    std::vector<Step> steps;
    std::vector<Point> markers;
};

// The peaks and lows (phase pi/2 + k pi) strictly inside the phases (p0, p1) of one row, at most
// two, since two already reach both edges. Each is a reach from the edge it touches to whichever
// end of the row's segment lies nearer that edge: the segment covers the columns between its ends,
// the reach the rest. A reach to the row's start is drawn before its segment, one to its end
// after, so the current position stays on the curve.
void addRow(const Cycle& cycle, double p0, double p1, double aStart, double ppd, double W,
            Point rowStart, Point rowEnd, std::vector<Step>& steps) {
    Step after[2];
    int afterCount = 0;
    const auto rate = static_cast<double>(cycle.rate);
    double k = std::floor((p0 - Pi / 2) / Pi) + 1;
    for (int found = 0; found < 2; ++found, ++k) {
        const double extremum = Pi / 2 + k * Pi;
        if (!(extremum > p0 && extremum < p1))
            break;
        // k is whole: halving and flooring are exact, and far cheaper than fmod on every row.
        const bool peak = std::floor(k / 2) * 2 == k;
        const Point edge{toSurface(peak ? W - 1 : 0.0),
                         toSurface(ppd * (extremum / rate - aStart))};
        const bool startIsNearer = peak ? rowStart.x > rowEnd.x : rowStart.x < rowEnd.x;
        if (startIsNearer)
            steps.push_back({rowStart, true, edge});
        else
            after[afterCount++] = {rowEnd, true, edge};
    }
    steps.push_back({rowEnd, false, {}});
    for (int i = 0; i < afterCount; ++i)
        steps.push_back(after[i]);
}

// One curve, one segment per pixel row. The counter advances only by repeated addition, so the
// last row is reached only when the accumulated counter stays within the end date: H - 1 or
// H - 2 segments. Two guards keep the loop finite where that addition fails: near the ends of
// the date range or with a tiny span, adding TPerPixel may no longer move the counter at all,
// and no curve ever needs more segments than the area has rows.
//
// Where a row's time holds a peak or a low, the segment joining the row's two samples would stop
// short of it; a reach from the edge it touches to the segment is added, so the row shows the
// whole range of values the curve takes in it. Rows without one keep their one segment as is.
Trace traceCurve(const Cycle& cycle, std::size_t index, DateValue birth, DateValue start,
                 DateValue end, double ppd, DateValue tPerPixel, double W, double H) {
    Trace trace;
    trace.first = {toSurface(column(cycle, start - birth, W)), 0.0f};

    const double rows = std::max(0.0, std::floor(H));
    trace.steps.reserve(static_cast<std::size_t>(rows) + 64);
    const double aStart = start - birth;
    DateValue t = start;
    double p0 = phase(cycle, aStart);
    std::size_t row = 0;
    Point rowStart = trace.first;
    for (double segment = 0; segment < rows; ++segment) {
        const DateValue next = t + tPerPixel;
        if (!(next > t) || next > end)
            break;
        t = next;
        ++row;
        const double a = t - birth;
        const Point rowEnd{toSurface(column(cycle, a, W)), toSurface(ppd * (t - start))};
        const double p1 = phase(cycle, a);
        addRow(cycle, p0, p1, aStart, ppd, W, rowStart, rowEnd, trace.steps);
        p0 = p1;
        rowStart = rowEnd;
        const std::size_t firstRow = FirstMarkerRow + MarkerStagger * index;
        if (row >= firstRow && (row - firstRow) % MarkerSpacing == 0)
            trace.markers.push_back({std::round(rowEnd.x), std::round(rowEnd.y)});
    }
    return trace;
}

void drawTrace(const Trace& trace, Point shift, Colour colour, DrawingSurface& graph) {
    graph.plot(trace.first.x + shift.x, trace.first.y + shift.y, colour);
    for (const Step& step : trace.steps) {
        if (step.reach)
            graph.line(step.from.x + shift.x, step.from.y + shift.y, step.to.x + shift.x,
                       step.to.y + shift.y, colour);
        else
            graph.lineTo(step.to.x + shift.x, step.to.y + shift.y, colour);
    }
}

// Below 3 : 1 against the white chart a curve is hard to see (pure green is 1.37 : 1); such a
// curve gets a one-pixel rim in its dark shade along both sides of its line, under every curve:
// each piece of the line again one pixel to the left and right where it runs steep, above and below
// where it runs flat, where a sideways copy would hide under the line itself.
bool needsEdges(const Cycle& cycle) {
    return contrastRatio(cycle.colour, colours::White) < 3;
}

void drawEdgePiece(Point from, Point to, Colour shade, DrawingSurface& graph) {
    const bool flat = std::abs(to.x - from.x) > std::abs(to.y - from.y);
    for (const float side : {-1.0f, 1.0f}) {
        const Point shift = flat ? Point{0, side} : Point{side, 0};
        graph.line(from.x + shift.x, from.y + shift.y, to.x + shift.x, to.y + shift.y, shade);
    }
}

void drawEdges(const Trace& trace, Colour shade, DrawingSurface& graph) {
    for (const Point shift : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}})
        graph.plot(trace.first.x + shift.x, trace.first.y + shift.y, shade);
    Point current = trace.first;
    for (const Step& step : trace.steps) {
        drawEdgePiece(step.reach ? step.from : current, step.to, shade, graph);
        current = step.to;
    }
}

} // namespace

void drawLegendSample(const Cycle& cycle, DrawingSurface& surface) {
    const float middle = std::floor(surface.height() / 2);
    const float last = surface.width() - 1;
    Trace trace;
    trace.first = {0, middle};
    trace.steps.push_back({{last, middle}, false, {}});
    if (needsEdges(cycle)) {
        drawEdges(trace, cycle.shade, surface);
    }
    drawTrace(trace, {}, cycle.colour, surface);
    surface.marker(std::floor(surface.width() / 2), middle, cycle.marker, cycle.shade,
                   cycle.colour);
}

void drawChart(const ChartModel& chart, DrawingSurface& graph) {
    graph.clear();
    if (!chart.drawn())
        return;

    const auto& [birth, start, end] = chart.dates();
    const double ppd = chart.pixelsPerDay();
    const DateValue tPerPixel = chart.state().TPerPixel;
    const double W = graph.width();
    const double H = chart.height();
    std::array<Trace, Cycles.size()> traces;
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        traces[i] = traceCurve(Cycles[i], i, birth, start, end, ppd, tPerPixel, W, H);
    // Edges first, under every curve, so that no edge ever hides another curve's line; then the
    // markers, centred on their curves, over them all.
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        if (needsEdges(Cycles[i])) {
            drawEdges(traces[i], Cycles[i].shade, graph);
        }
    }
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        drawTrace(traces[i], {}, Cycles[i].colour, graph);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        for (const Point& at : traces[i].markers)
            graph.marker(at.x, at.y, Cycles[i].marker, Cycles[i].shade, Cycles[i].colour);
    }

    const double centre = (static_cast<double>(graph.width()) - 1) / 2;
    graph.line(toSurface(centre), 0.0f, toSurface(centre), toSurface(graph.height() - 1.0),
               colours::Black);
}

DateLabels labelTexts(const ChartModel& chart, const DateText& dates) {
    DateLabels texts;
    if (!chart.drawn())
        return texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = dates.formatShortDate(chart.labels()[i].day);
    return texts;
}

CalculateOutcome readBoxes(const DateBoxes& boxes, const DateText& dates) {
    // Every box is read, so that all that is wrong can be said at once.
    CalculateOutcome outcome;
    outcome.birthRead = dates.parseDate(boxes.birth);
    outcome.startRead = dates.parseDate(boxes.start);
    outcome.endRead = dates.parseDate(boxes.end);
    const auto& birth = outcome.birthRead;
    const auto& start = outcome.startRead;
    const auto& end = outcome.endRead;
    if (!birth)
        outcome.birth = BoxProblem::NotADate;
    if (!start)
        outcome.start = BoxProblem::NotADate;
    else if (birth && *birth > *start)
        outcome.start = BoxProblem::BeforeBirth;
    if (!end)
        outcome.end = BoxProblem::NotADate;
    else if (start && *start > *end)
        outcome.end = BoxProblem::BeforeStart;
    else if (birth && *birth > *end)
        outcome.end = BoxProblem::BeforeBirth;
    if (outcome.drawn()) {
        // drawn() holds only with all three read.
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        outcome.dates = ChartDates{*birth, *start, *end};
    }
    return outcome;
}

CalculateOutcome drawChartFromBoxes(const DateBoxes& boxes, DrawingSurface& graph,
                                    const DateText& dates, DateLabels& labels, ChartModel& chart) {
    const CalculateOutcome outcome = readBoxes(boxes, dates);
    chart = outcome.dates ? ChartModel(*outcome.dates, graph.height()) : ChartModel();
    drawChart(chart, graph);
    labels = labelTexts(chart, dates);
    return outcome;
}

} // namespace chart
