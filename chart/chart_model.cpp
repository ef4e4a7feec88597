#include "chart/chart_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chart {

namespace {

constexpr double Pi = std::numbers::pi;

// Each kind of event recurs at a fixed age step: highs and lows once a turn, critical days
// (rising and falling zeros alike) every half turn.
struct Series {
    double offset; ///< the phase of the first one, in radians
    double step;   ///< radians from one to the next
};

Series seriesOf(EventKind kind) {
    switch (kind) {
    case EventKind::High:
        return {Pi / 2, 2 * Pi};
    case EventKind::Low:
        return {3 * Pi / 2, 2 * Pi};
    case EventKind::Critical:
        break;
    }
    return {0, Pi};
}

// The days of one kind of event of one cycle. The k-th moment is where the phase, with the
// widened single-precision rate the readout uses, reaches the kind's k-th angle; the day is then
// chosen among that moment's day and its neighbours by the scores the table of days shows,
// each day's score taken at its sample moment.
class EventDays {
public:
    EventDays(const Cycle& cycle, EventKind kind, DateValue birth, DateValue timeOfDay)
        : m_cycle(cycle)
        , m_kind(kind)
        , m_series(seriesOf(kind))
        , m_rate(static_cast<double>(cycle.rate))
        , m_birth(birth)
        , m_timeOfDay(timeOfDay) {}

    /// The index of the first event whose moment is at or after `moment` (give or take one).
    double indexNear(DateValue moment) const {
        return std::floor(((moment - m_birth) * m_rate - m_series.offset) / m_series.step);
    }

    DateValue day(double k) const {
        const DateValue moment = m_birth + (m_series.offset + k * m_series.step) / m_rate;
        const DateValue near = std::floor(moment);
        if (m_kind == EventKind::Critical)
            return signChange(moment);
        DateValue best = near - 1;
        double bestValue = valueOn(best);
        for (const DateValue candidate : {near, near + 1}) {
            const double v = valueOn(candidate);
            if (m_kind == EventKind::High ? v > bestValue : v < bestValue) {
                best = candidate;
                bestValue = v;
            }
        }
        return best;
    }

    /// The first index whose day is `first` or later.
    double firstFrom(DateValue first) const {
        double k = indexNear(first - 2);
        while (day(k) < first)
            k += 1;
        while (day(k - 1) >= first)
            k -= 1;
        return k;
    }

    /// The last index whose day is `last` or earlier.
    double lastUpTo(DateValue last) const {
        double k = indexNear(last + 2) + 1;
        while (day(k) > last)
            k -= 1;
        while (day(k + 1) <= last)
            k += 1;
        return k;
    }

private:
    double valueOn(DateValue day) const { return value(m_cycle, day + m_timeOfDay - m_birth); }

    // The score's sign is that of the value: below zero it is -1 or less, from zero up 0 or
    // more. Of the two days the sign changes between, the one whose value lies nearer zero.
    DateValue signChange(DateValue moment) const {
        const DateValue before = std::floor(moment - m_timeOfDay);
        for (const DateValue first : {before, before - 1, before + 1}) {
            const double a = valueOn(first);
            const double b = valueOn(first + 1);
            if ((a < 0) != (b < 0))
                return std::abs(b) < std::abs(a) ? first + 1 : first;
        }
        return before;
    }

    const Cycle& m_cycle;
    EventKind m_kind;
    Series m_series;
    double m_rate;
    DateValue m_birth;
    DateValue m_timeOfDay;
};

} // namespace

std::vector<std::pair<DateValue, EventKind>> daysThatMatter(const Cycle& cycle, DateValue birth,
                                                            DateValue first, DateValue last,
                                                            DateValue timeOfDay) {
    std::vector<std::pair<DateValue, EventKind>> found;
    if (!(first <= last) || !std::isfinite(first) || !std::isfinite(last))
        return found;
    for (const EventKind kind : EventKinds) {
        const EventDays days(cycle, kind, birth, timeOfDay);
        const double to = days.lastUpTo(last);
        for (double k = days.firstFrom(first); k <= to; ++k)
            found.emplace_back(days.day(k), kind);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

ChartModel::ChartModel(const ChartDates& dates, double height)
    : m_dates(dates)
    , m_height(height)
    , m_rows(static_cast<int>(std::max(0.0, std::floor(height)))) {
    const bool zero = dates.start == dates.end;
    m_ppd = zero ? height : (height - 1) / (dates.end - dates.start);
    m_state.TPerPixel = 1 / m_ppd;
    m_state.IsZero = zero;
    m_state.Pixel0Day = dates.start;
    m_state.CurBDay = dates.birth;
    m_state.Drawn = true;
    placeLabels();
}

int ChartModel::firstRowFrom(DateValue day) const {
    const int last = lastRow();
    if (m_state.IsZero || !(m_state.TPerPixel > 0))
        return dayAt(0) >= day ? 0 : last + 1;
    const double guess = std::ceil((day - m_state.Pixel0Day) / m_state.TPerPixel);
    int row = static_cast<int>(std::clamp(guess, 0.0, static_cast<double>(last)));
    // The rows' days are rounded to the second, so the guess may stand a row or so off.
    while (row > 0 && dayAt(row - 1) >= day)
        --row;
    while (row <= last && dayAt(row) < day)
        ++row;
    return row;
}

std::optional<int> ChartModel::rowOfDay(DateValue day) const {
    if (!drawn() || m_rows < 1 || !std::isfinite(day))
        return std::nullopt;
    const int row = firstRowFrom(day);
    if (row > lastRow())
        return std::nullopt;
    if (dayAt(row) == day)
        return row;
    // The day falls between this row and the one before, whose span holds its start.
    if (row == 0)
        return std::nullopt;
    return row - 1;
}

int ChartModel::rowNearest(DateValue moment) const {
    if (m_state.IsZero || !(m_state.TPerPixel > 0) || !std::isfinite(moment))
        return 0;
    const double row = std::round((moment - m_state.Pixel0Day) / m_state.TPerPixel);
    return static_cast<int>(std::clamp(row, 0.0, static_cast<double>(lastRow())));
}

// Where a row lasts a day or less, each label keeps the date a twelfth of the span on, and its
// tick goes to the row nearest its place that reads that day; where a row spans days, the label
// names the day its own row reads. Either way the readout on a tick names its label's day.
void ChartModel::placeLabels() {
    const double last = std::max(0, m_rows - 1);
    const double interval = (m_dates.end - m_dates.start) / static_cast<double>(DateLabelCount);
    for (std::size_t i = 0; i < DateLabelCount; ++i) {
        LabelMark& label = m_labels[i];
        if (m_state.IsZero || m_rows < 1) {
            label = {dayAt(0), 0};
            continue;
        }
        const double place = static_cast<double>(i) * last / static_cast<double>(DateLabelCount);
        const int nearest = static_cast<int>(std::lround(place));
        if (m_state.TPerPixel <= 1) {
            const DateValue day = calendarDay(m_dates.start + interval * static_cast<double>(i));
            if (const auto first = rowOfDay(day); first && dayAt(*first) == day) {
                const int lastOfDay = firstRowFrom(day + 1) - 1;
                label = {day, std::clamp(nearest, *first, lastOfDay)};
                continue;
            }
        }
        label = {dayAt(nearest), nearest};
    }
}

std::vector<int> ChartModel::tickRows() const {
    std::vector<int> rows;
    if (!drawn())
        return rows;
    rows.reserve(m_labels.size());
    for (const LabelMark& label : m_labels) {
        if (rows.empty() || rows.back() != label.row)
            rows.push_back(label.row);
    }
    return rows;
}

int ChartModel::pageFrom(int row, bool forward) const {
    const std::vector<int> ticks = tickRows();
    if (forward) {
        const auto next = std::upper_bound(ticks.begin(), ticks.end(), row);
        return next != ticks.end() ? *next : lastRow();
    }
    const auto next = std::lower_bound(ticks.begin(), ticks.end(), row);
    return next != ticks.begin() ? *std::prev(next) : 0;
}

DateValue ChartModel::sampleOf(DateValue day) const {
    return day + (m_dates.start - std::floor(m_dates.start));
}

std::vector<CycleEvent> ChartModel::events() const {
    return eventsOnDays(dayAt(0), dayAt(lastRow()));
}

std::vector<CycleEvent> ChartModel::eventsOnDays(DateValue first, DateValue last) const {
    std::vector<CycleEvent> events;
    if (!drawn() || m_rows < 1)
        return events;
    first = std::max(first, dayAt(0));
    last = std::min(last, dayAt(lastRow()));
    const DateValue timeOfDay = sampleOf(0);
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        for (const auto& [day, kind] :
             daysThatMatter(Cycles[i], m_dates.birth, first, last, timeOfDay)) {
            if (const auto row = rowOfDay(day))
                events.push_back({i, kind, day, *row});
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const CycleEvent& a, const CycleEvent& b) { return a.day < b.day; });
    return events;
}

// A row holds the days from its own up to the next row's, once: a day read on several rows
// belongs to the first of them.
std::vector<CycleEvent> ChartModel::eventsOnRow(int row) const {
    if (!drawn() || row < 0 || row > lastRow())
        return {};
    const DateValue day = dayAt(row);
    if (row > 0 && dayAt(row - 1) == day)
        return {};
    const DateValue until = row < lastRow() ? dayAt(row + 1) - 1 : day;
    return eventsOnDays(day, std::max(day, until));
}

std::optional<int> ChartModel::nextEventRow(int row, bool forward) const {
    const int step = forward ? 1 : -1;
    for (int r = std::clamp(row + step, 0, lastRow() + 1); r >= 0 && r <= lastRow(); r += step) {
        if (!eventsOnRow(r).empty())
            return r;
    }
    return std::nullopt;
}

EventSummary ChartModel::summary() const {
    EventSummary summary{};
    if (!drawn() || m_rows < 1)
        return summary;
    const DateValue first = dayAt(0);
    const DateValue last = dayAt(lastRow());
    const DateValue timeOfDay = sampleOf(0);
    for (std::size_t c = 0; c < Cycles.size(); ++c) {
        for (const EventKind kind : EventKinds) {
            const EventDays days(Cycles[c], kind, m_dates.birth, timeOfDay);
            const double from = days.firstFrom(first);
            const double to = days.lastUpTo(last);
            EventCount& count = summary[c][static_cast<std::size_t>(kind)];
            if (to >= from) {
                count.count = static_cast<int>(to - from + 1);
                count.first = days.day(from);
            }
        }
    }
    return summary;
}

} // namespace chart
