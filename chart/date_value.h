#pragma once

#include <cmath>

namespace chart {

/// A date and time of day as days since 30 December 1899 00:00: the floor is the day, the rest the
/// time of day. It is linear on both sides of day 0, so a difference is always a true duration.
using DateValue = double;

inline constexpr int SecondsPerDay = 86400;

/// A moment as it is written: a calendar day (its midnight) and the second of that day, the time
/// rounded to the nearest second. A moment a fraction of a second before midnight is written as
/// the next day, so whatever names a moment's day asks this, as the texts do.
struct DayAndSecond {
    DateValue day = 0;
    int second = 0;
};

inline DayAndSecond toSecond(DateValue value) {
    DateValue day = std::floor(value);
    auto second = static_cast<int>(std::lround((value - day) * SecondsPerDay));
    if (second >= SecondsPerDay) {
        day += 1;
        second = 0;
    }
    return {day, second};
}

/// The calendar day a moment is written as (its midnight).
inline DateValue calendarDay(DateValue value) {
    return toSecond(value).day;
}

} // namespace chart
