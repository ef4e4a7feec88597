#pragma once

#include "chart/date_value.h"

#include <QDate>
#include <QString>

#include <optional>

/// DateValue's day 0, 30 December 1899, meets the calendar here and nowhere else: the one
/// conversion between day counts and calendar dates, and the one ISO 8601 form the program writes
/// into files and reads back from them.
namespace toolkit::epoch {

/// The DateValue of a calendar date, at midnight.
chart::DateValue dayOf(const QDate& date);
/// The calendar date a value is written as: its day, the time rounded to the second. Invalid far
/// outside any date people write.
QDate dateOf(chart::DateValue value);

/// The date in ISO 8601, and the time of day to the second when there is one: "1960-03-15",
/// "1960-03-15T13:45:00". Empty for a value no calendar holds.
QString isoText(chart::DateValue value);
/// The value of a text in exactly the form isoText writes; nothing for any other text.
std::optional<chart::DateValue> fromIsoText(const QString& text);

} // namespace toolkit::epoch
