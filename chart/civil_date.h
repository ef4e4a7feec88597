#pragma once

namespace chart {

/// A day of the proleptic Gregorian calendar: the calendar's rules carried back before 1582 and
/// forward without end, as the date boxes read and write dates.
struct CivilDate {
    long long year = 0; ///< astronomical: 0 is 1 BC
    unsigned month = 0; ///< 1 to 12
    unsigned day = 0;   ///< 1 to 31

    bool operator==(const CivilDate&) const = default;
};

/// Days from 30 December 1899 (the DateValue epoch) to 1 January 1970.
inline constexpr long long DaysTo1970 = 25569;

/// The date of the day `days` after 30 December 1899 (negative before it). Counted in whole
/// 400-year eras, which repeat exactly, from a year that starts in March so that a leap day
/// falls at a year's end; no floating point and no library's time zone.
constexpr CivilDate civilFromDays(long long days) {
    const long long z = days - DaysTo1970 + 719468; // days since 1 March of year 0
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153; // 0 is March
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const long long year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

} // namespace chart
