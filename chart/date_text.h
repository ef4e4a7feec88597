#pragma once

#include "chart/date_value.h"

#include <optional>
#include <string>
#include <string_view>

namespace chart {

/// The locale's date and number texts as the chart logic sees them, so that the chart never
/// depends on the toolkit's locale services and its tests can pin a locale. Texts are UTF-8.
class DateText {
public:
    DateText() = default;
    DateText(const DateText&) = delete;
    DateText& operator=(const DateText&) = delete;
    virtual ~DateText() = default;

    /// The date, with its time of day if one is written, or nothing when the text is no date.
    virtual std::optional<DateValue> parseDate(std::string_view text) const = 0;
    /// The short date, followed by the time of day to the second when there is one.
    virtual std::string formatGeneral(DateValue value) const = 0;
    /// The short date alone, always with a four-digit year.
    virtual std::string formatShortDate(DateValue value) const = 0;
    /// A number as plain digits with a leading minus when negative, such as -57, 0 or 100.
    virtual std::string formatNumber(double number) const = 0;
};

} // namespace chart
