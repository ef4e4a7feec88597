#include "chart/chart_drawing.h"

#include "chart/cycle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

float toSurface(double coordinate) {
    return static_cast<float>(coordinate);
}

// One curve, one segment per pixel row. The counter advances only by repeated addition, so the
// last row is reached only when the accumulated counter stays within the end date: H - 1 or
// H - 2 segments. Two guards keep the loop finite where that addition fails: near the ends of
// the date range or with a tiny span, adding TPerPixel may no longer move the counter at all,
// and no curve ever needs more segments than the area has rows.
void drawCurve(const Cycle& cycle, DateValue birth, DateValue start, DateValue end, double ppd,
               DateValue tPerPixel, DrawingSurface& graph) {
    graph.plot(toSurface(column(cycle, start - birth, graph.width())), 0.0f, cycle.colour);

    const double rows = std::max(0.0, std::floor(static_cast<double>(graph.height())));
    DateValue t = start;
    for (double segment = 0; segment < rows; ++segment) {
        const DateValue next = t + tPerPixel;
        if (!(next > t) || next > end)
            break;
        t = next;
        graph.lineTo(toSurface(column(cycle, t - birth, graph.width())),
                     toSurface(ppd * (t - start)), cycle.colour);
    }
}

} // namespace

void drawChart(DateValue birth, DateValue start, DateValue end, DrawingSurface& graph,
               const DateText& dates, DateLabels& labels, ChartState& state) {
    graph.clear();

    const double H = graph.height();
    const double ppd = start == end ? H : (H - 1) / (end - start);
    state.TPerPixel = 1 / ppd;
    state.IsZero = start == end;

    for (const Cycle& cycle : Cycles)
        drawCurve(cycle, birth, start, end, ppd, state.TPerPixel, graph);

    const DateValue interval = (end - start) / static_cast<double>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = dates.formatShortDate(start + interval * static_cast<double>(i));

    const double centre = (static_cast<double>(graph.width()) - 1) / 2;
    graph.line(toSurface(centre), 0.0f, toSurface(centre), toSurface(graph.height() - 1.0),
               colours::Black);

    state.Pixel0Day = start;
    state.CurBDay = birth;
    state.Drawn = true;
}

CalculateOutcome Calculate_Click(const DateBoxes& boxes, DrawingSurface& graph,
                                 const DateText& dates, DateLabels& labels, ChartState& state) {
    // Every box is read, so that all that is wrong can be said at once.
    const auto birth = dates.parseDate(boxes.birth);
    const auto start = dates.parseDate(boxes.start);
    const auto end = dates.parseDate(boxes.end);
    CalculateOutcome outcome;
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

    if (!outcome.drawn()) {
        graph.clear();
        state = ChartState{};
        labels.fill({});
        return outcome;
    }
    drawChart(*birth, *start, *end, graph, dates, labels, state);
    return outcome;
}
