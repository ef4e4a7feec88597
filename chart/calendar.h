#pragma once

// The days that matter as an iCalendar file (RFC 5545), which every desktop and phone calendar
// imports: one all-day event a day that matters, named in the user's language. The chart knows
// its cycles' names in English only, so the window passes every text an event shows; what is made
// here is the file's form, which no language changes.

#include "chart/chart_model.h"
#include "chart/cycle.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace chart {

/// What a calendar's events are called, in the user's language (UTF-8).
struct CalendarTexts {
    /// Per cycle (in the order of Cycles) and per kind (in the order of EventKind), the name of
    /// an event: "Physical high", "Emotional critical day".
    std::array<std::array<std::string, EventKinds.size()>, Cycles.size()> summaries;
    /// The person the chart is of; empty for none.
    std::string person;
    /// How a summary names the person, "%1" standing for the name and "%2" for the summary
    /// ("%1: %2"), so that a language may order them as it will. Unused without a person.
    std::string personFormat = "%1: %2";
};

/// The chart's days that matter (ChartModel::events) as an iCalendar text: CRLF line ends, lines
/// folded at 75 octets, one all-day VEVENT an event. Each event's UID is made of the birth date,
/// the cycle, the kind and the day alone, so that a calendar importing the file again updates its
/// events rather than doubling them. `version` goes into PRODID; `stamp`, the moment of writing,
/// is every event's DTSTAMP. No chart drawn gives a calendar with no events.
std::string calendarText(const ChartModel& chart, const CalendarTexts& texts,
                         std::string_view version, std::chrono::sys_seconds stamp);

/// A TEXT value escaped: backslash, semicolon and comma behind a backslash, a line break (CR LF,
/// CR or LF) as "\n"; other control characters, which TEXT may not hold, dropped.
std::string escapeText(std::string_view text);

/// One content line folded as RFC 5545 asks: no line longer than 75 octets, each continuation
/// begun with a space, and never a cut inside a UTF-8 character. Every line, the last too, ends
/// in CR LF.
std::string foldLine(std::string_view line);

} // namespace chart
