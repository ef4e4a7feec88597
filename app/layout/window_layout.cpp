#include "app/layout/window_layout.h"

#include "toolkit/chart_area.h"

namespace app {

namespace {

// Places and sizes are laid out in twips on a grid of 12, one pixel at 120 dpi; here they become
// logical pixels, which Qt scales to the screen.
constexpr int TwipsPerPixel = 12;

constexpr QRect twips(int left, int top, int width, int height) {
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
            height / TwipsPerPixel};
}

// The date labels stand one pitch apart from the chart's top. A twelfth of the chart's rows is a
// hair less, and the row a label names drifts from a pixel below its top edge to a pixel above;
// the label sets its text on that row.
constexpr int DateLabelPitch = 360;

WindowLayout makeLayout() {
    WindowLayout layout;
    layout.window = twips(1428, 1416, 5772, 4692);
    layout.birthCaption = {QStringLiteral("Label1"), twips(120, 120, 972, 252)};
    layout.birth = {QStringLiteral("Bday"), twips(120, 360, 1212, 288)};
    layout.startCaption = {QStringLiteral("Label2"), twips(120, 840, 972, 252)};
    layout.start = {QStringLiteral("Sday"), twips(120, 1080, 1212, 288)};
    layout.endCaption = {QStringLiteral("Label3"), twips(120, 1560, 972, 252)};
    layout.end = {QStringLiteral("Eday"), twips(120, 1800, 1212, 288)};
    layout.calculate = {QStringLiteral("Calculate"), twips(120, 2280, 1092, 372)};
    for (int i = 0; i < static_cast<int>(layout.legends.size()); ++i)
        layout.legends[static_cast<std::size_t>(i)] = {QStringLiteral("Label%1").arg(4 + i),
                                                       twips(120, 3240 + 360 * i, 1092, 252)};
    layout.chart = {QStringLiteral("Graph"), twips(2520, 0, 3252, 4332)};
    for (int i = 0; i < static_cast<int>(layout.dateLabels.size()); ++i)
        layout.dateLabels[static_cast<std::size_t>(i)] = {
            QStringLiteral("Label(%1)").arg(i), twips(1440, DateLabelPitch * i, 972, 252)};
    layout.status = {QStringLiteral("Where"), twips(0, 4440, 5772, 252)};
    // The chart just after Calculate, so that one Tab goes from the button to the chart it drew.
    layout.tabOrder = {layout.chart.name, layout.birth.name, layout.start.name, layout.end.name,
                       layout.calculate.name};
    return layout;
}

} // namespace

std::vector<WindowLayout::Place> WindowLayout::places() const {
    std::vector<Place> all{birthCaption, birth, startCaption, start, endCaption, end, calculate};
    all.insert(all.end(), legends.begin(), legends.end());
    all.push_back(chart);
    all.insert(all.end(), dateLabels.begin(), dateLabels.end());
    all.push_back(status);
    return all;
}

QSize WindowLayout::chartInside() const {
    return chart.rect.size() -
           QSize(2 * toolkit::ChartArea::Border, 2 * toolkit::ChartArea::Border);
}

const WindowLayout& windowLayout() {
    static const WindowLayout layout = makeLayout();
    return layout;
}

} // namespace app
