#include "chart/pointer_readout.h"

std::string statusLine(std::string_view date, const CycleScores& scores, const CycleNames& names) {
    std::string text(date);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        text += "  ";
        text += names[i];
        text += ": ";
        text += scores[i];
    }
    return text;
}

std::optional<std::string> Graph_MouseMove(double y, const ChartState& state,
                                           const DateText& dates) {
    if (state.Pixel0Day == 0 || state.TPerPixel == 0)
        return std::nullopt;
    if (state.IsZero)
        y = 0;

    const DateValue d = state.Pixel0Day + state.TPerPixel * y;
    const double a = d - state.CurBDay;

    CycleScores scores;
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        scores[i] = dates.formatNumber(score(Cycles[i], a));
    return statusLine(dates.formatGeneral(d), scores);
}
