#include "chart/pointer_readout.h"

#include "chart/cycle.h"

std::optional<std::string> Graph_MouseMove(double y, const ChartState& state,
                                           const DateText& dates) {
    if (state.Pixel0Day == 0 || state.TPerPixel == 0)
        return std::nullopt;
    if (state.IsZero)
        y = 0;

    const DateValue d = state.Pixel0Day + state.TPerPixel * y;
    const double a = d - state.CurBDay;

    std::string text = dates.formatGeneral(d);
    for (const Cycle& cycle : Cycles) {
        text += "  ";
        text += cycle.name;
        text += ": ";
        text += dates.formatNumber(score(cycle, a));
    }
    return text;
}
