#include "chart/pointer_readout.h"

#include "chart/bidi.h"

#include <algorithm>
#include <cmath>

namespace chart {

std::string statusLine(std::string_view date, const CycleScores& scores, const StatusWords& words) {
    std::string text = isolateRightToLeft(date);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        text += "  ";
        text += words.names[i];
        text += words.nameEnd;
        text += isolateRightToLeft(scores[i]);
    }
    return text;
}

std::optional<std::string> readoutAt(double y, const ChartState& state, const DateText& dates,
                                     const StatusWords& words) {
    if (!state.Drawn)
        return std::nullopt;
    if (state.IsZero)
        y = 0;

    const DateValue d = state.Pixel0Day + state.TPerPixel * y;
    const double a = d - state.CurBDay;

    CycleScores scores;
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        scores[i] = dates.formatNumber(score(Cycles[i], a));
    return statusLine(dates.formatGeneral(d), scores, words);
}

std::optional<int> rowOfDay(DateValue day, const ChartState& state, int rows) {
    if (!state.Drawn || rows < 1 || !std::isfinite(day))
        return std::nullopt;
    const DateValue dayEnd = day + 1;
    if (state.IsZero || state.TPerPixel <= 0) {
        if (state.Pixel0Day >= day && state.Pixel0Day < dayEnd)
            return 0;
        return std::nullopt;
    }
    const DateValue last = state.Pixel0Day + state.TPerPixel * (rows - 1);
    if (dayEnd <= state.Pixel0Day || day > last)
        return std::nullopt;
    // A row a hair past a whole number is that row: (day - start) / TPerPixel of two dates a
    // whole number of rows apart does not always divide out exactly.
    constexpr double Slack = 1e-9;
    const double first = std::ceil((day - state.Pixel0Day) / state.TPerPixel - Slack);
    double row = std::clamp(first, 0.0, static_cast<double>(rows - 1));
    if (row > 0 && state.Pixel0Day + state.TPerPixel * row >= dayEnd)
        row -= 1;
    return static_cast<int>(row);
}

} // namespace chart
