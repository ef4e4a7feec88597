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

// Each curve is edged in its dark shade, in a pattern of its own, so that it can be followed
// where colour does not tell it from the others (greyscale, or an eye that sees the colours
// alike): a solid rim, dashes, or ticks across it. Every piece of a rim is a whole-pixel copy of a
// piece of the line, or a short line of whole pixels, so every device draws the same pixels.
//
// A rim runs along both sides of its line: each piece of the line again one pixel to the left and
// right where it runs steep, above and below where it runs flat, where a sideways copy would hide
// under the line itself.
void drawRimPiece(Point from, Point to, Colour shade, DrawingSurface& graph) {
    const bool flat = std::abs(to.x - from.x) > std::abs(to.y - from.y);
    for (const float side : {-1.0f, 1.0f}) {
        const Point shift = flat ? Point{0, side} : Point{side, 0};
        graph.line(from.x + shift.x, from.y + shift.y, to.x + shift.x, to.y + shift.y, shade);
    }
}

// Dashes alternate with gaps every DashLength pixels along the line, a piece of the line at a
// time: a steep stretch, a row a pixel, shows dashes that long, and a flat stretch, whose rows are
// longer, dashes of a row or two. Ticks cross the line every TickSpacing pixels or more, at the
// end of a piece, where the line's pixel is known whatever the rasteriser: three pixels across
// it, of which the line covers the middle. Either marks a curve at least every 8 rows.
constexpr float DashLength = 8;
constexpr float TickSpacing = 8;

class Rim {
public:
    Rim(RimPattern pattern, Colour shade, DrawingSurface& graph)
        : m_pattern(pattern)
        , m_shade(shade)
        , m_graph(graph) {}

    void start(Point first) {
        if (m_pattern == RimPattern::Ticked) {
            tick(first, true);
            return;
        }
        for (const Point shift : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}})
            m_graph.plot(first.x + shift.x, first.y + shift.y, m_shade);
    }

    void piece(Point from, Point to) {
        // Along the line in whole pixels, as it is drawn: one a row where it runs steep, one a
        // column where it runs flat.
        const float dx = std::abs(to.x - from.x);
        const float dy = std::abs(to.y - from.y);
        const float length = std::max(dx, dy);
        m_run += length;
        switch (m_pattern) {
        case RimPattern::Solid:
            drawRimPiece(from, to, m_shade, m_graph);
            break;
        case RimPattern::Dashed:
            if (m_on)
                drawRimPiece(from, to, m_shade, m_graph);
            if (m_run >= DashLength) {
                m_on = !m_on;
                m_run = 0;
            }
            break;
        case RimPattern::Ticked:
            if (m_run >= TickSpacing) {
                tick(to, dx > dy);
                m_run = 0;
            }
            break;
        }
    }

private:
    void tick(Point at, bool flat) {
        const float x = std::round(at.x);
        const float y = std::round(at.y);
        if (flat)
            m_graph.line(x, y - 1, x, y + 1, m_shade);
        else
            m_graph.line(x - 1, y, x + 1, y, m_shade);
    }

    RimPattern m_pattern;
    Colour m_shade;
    DrawingSurface& m_graph;
    bool m_on = true;
    float m_run = 0;
};

void drawRim(const Trace& trace, const Cycle& cycle, DrawingSurface& graph) {
    Rim rim(cycle.rim, cycle.shade, graph);
    rim.start(trace.first);
    Point current = trace.first;
    for (const Step& step : trace.steps) {
        rim.piece(step.reach ? step.from : current, step.to);
        current = step.to;
    }
}

} // namespace

void drawLegendSample(const Cycle& cycle, DrawingSurface& surface) {
    const float middle = std::floor(surface.height() / 2);
    const float last = surface.width() - 1;
    // A step a pixel, as a steep stretch of the chart's curve steps a row a pixel, so the sample
    // shows the rim's pattern as the curve shows it.
    Trace trace;
    trace.first = {0, middle};
    for (float x = 1; x <= last; ++x)
        trace.steps.push_back({{x, middle}, false, {}});
    drawRim(trace, cycle, surface);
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
    const auto W = static_cast<double>(graph.width());
    const double H = chart.height();
    std::array<Trace, Cycles.size()> traces;
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        traces[i] = traceCurve(Cycles[i], i, birth, start, end, ppd, tPerPixel, W, H);
    // Rims first, under every curve, so that no rim ever hides another curve's line; then the
    // markers, centred on their curves, over them all.
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        drawRim(traces[i], Cycles[i], graph);
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        drawTrace(traces[i], {}, Cycles[i].colour, graph);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        for (const Point& at : traces[i].markers)
            graph.marker(at.x, at.y, Cycles[i].marker, Cycles[i].shade, Cycles[i].colour);
    }

    const double centre = (static_cast<double>(graph.width()) - 1) / 2;
    graph.line(toSurface(centre), 0.0f, toSurface(centre), toSurface(static_cast<double>(graph.height()) - 1.0),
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
    chart = outcome.dates ? ChartModel(*outcome.dates, static_cast<double>(graph.height()))
                          : ChartModel();
    drawChart(chart, graph);
    labels = labelTexts(chart, dates);
    return outcome;
}

} // namespace chart
