/*
 * Turns a pointer row into a date, scores each cycle by that date's distance from CurBDay, and
 * joins the texts into one line.
 */
#include "chart/pointer_readout.h"

#include "chart/bidi.h"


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
    const DateValue d = state.dateAt(y);
    // Fractional days, negative before CurBDay: 10.5 - 12 gives -1.5.
    const double a = d - state.CurBDay;

    // Filled in the order of Cycles, because statusLine pairs names and scores by index alone.
    CycleScores scores;
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        scores[i] = dates.formatNumber(score(Cycles[i], a));
    return statusLine(dates.formatGeneral(d), scores, words);
}

} // namespace chart
