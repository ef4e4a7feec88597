#pragma once

#include "chart/chart_drawing.h"

#include <QString>

#include <array>
#include <optional>

namespace chart {
class DateText;
}
namespace toolkit::dates {
class DateOrder;
}

namespace app {

/// The boxes' captions, birth, start and end: they name the boxes in the window, to a screen
/// reader and in every picture of a chart.
std::array<QString, 3> boxCaptions();

/// The text each date box opens with: the locale's order and separators in the letters of the
/// user's language, "mm/dd/yy" in en_US, "dd.mm.yy" in de_DE.
QString dateHint(const toolkit::dates::DateOrder& order);

/// What is wrong with a box and what is expected instead, in words; empty for no problem. A box
/// before another names the other's date as it was read (`other`), which may not be the date the
/// user meant: "3/15/29" read as 2029.
QString problemText(chart::BoxProblem problem, const toolkit::dates::DateOrder& order,
                    const QString& other = {});

/// A box's date as the reasons about it name it: the date it was read as, written back, so that
/// "3/15/29" shows as the 2029 it was taken for; empty when it read as no date.
QString dateAsRead(const chart::DateText& dates, const std::optional<chart::DateValue>& date);

/// The text a box is filled with for a date kept on the disk: as the locale writes it (its short
/// date, and the time of day when there is one), and only when that reads back as the same
/// moment; empty otherwise, since a date the locale cannot write is no date to start from.
QString boxText(const chart::DateText& dates, chart::DateValue date);

} // namespace app
