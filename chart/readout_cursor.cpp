#include "chart/readout_cursor.h"

#include <algorithm>
#include <cmath>

namespace chart {

double boundedSpeed(double speed) {
    return std::clamp(speed, SlowestSpeed, FastestSpeed);
}

ReadoutCursor::ReadoutCursor()
    : m_chart(std::make_shared<const ChartModel>()) {}

void ReadoutCursor::setChart(std::shared_ptr<const ChartModel> chart) {
    m_chart = chart ? std::move(chart) : std::make_shared<const ChartModel>();
    m_todayRow = m_today ? m_chart->rowOfDay(*m_today) : std::nullopt;
}

void ReadoutCursor::setToday(std::optional<DateValue> day) {
    m_today = day;
    m_todayRow = m_today ? m_chart->rowOfDay(*m_today) : std::nullopt;
}

bool ReadoutCursor::go(ReadoutMove move) {
    if (!drawn())
        return false;
    int row = m_row;
    switch (move) {
    case ReadoutMove::PreviousRow:
        row -= 1;
        break;
    case ReadoutMove::NextRow:
        row += 1;
        break;
    // A page is one date label: from tick to tick.
    case ReadoutMove::PageUp:
    case ReadoutMove::PageDown:
        row = m_chart->pageFrom(m_row, move == ReadoutMove::PageDown);
        break;
    case ReadoutMove::FirstRow:
        row = 0;
        break;
    // The drawing's last row, which on a chart of one moment reads what row 0 reads.
    case ReadoutMove::LastRow:
        row = m_chart->rowCount() - 1;
        break;
    case ReadoutMove::PreviousEvent:
    case ReadoutMove::NextEvent: {
        const auto found = m_chart->nextEventRow(m_row, move == ReadoutMove::NextEvent);
        if (!found)
            return false;
        row = *found;
        break;
    }
    case ReadoutMove::Today:
        if (!m_todayRow)
            return false;
        row = *m_todayRow;
        break;
    }
    m_row = std::clamp(row, 0, std::max(0, m_chart->rowCount() - 1));
    return true;
}

int ReadoutCursor::playFrom() const {
    return m_row >= m_chart->lastRow() ? 0 : m_row;
}

bool ReadoutCursor::follow(DateValue moment) {
    if (!drawn())
        return false;
    const int row = m_chart->rowNearest(moment);
    if (row == m_row)
        return false;
    m_row = row;
    return true;
}

// Counted in whole half octaves from the pace that fits the span, so that a step down undoes a
// step up exactly however many are taken, and a step back from a bound leaves it at once.
void ReadoutCursor::changeSpeed(int steps) {
    const double halfOctaves = std::round(2 * std::log2(m_speed)) + steps;
    m_speed = boundedSpeed(std::exp2(halfOctaves / 2));
}

} // namespace chart
