#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

/// What is painted over a chart's drawing, never into it: the date labels' ticks and today's
/// mark. The window's chart area and every picture of the chart paint them here, so the two show
/// the same marks on the same rows.
namespace toolkit::chartMarks {

/// A label's tick: half the readout marker's length, so that the two never look alike.
inline constexpr int TickLength = 6;
/// Today's mark: a dark orange that keeps 4.7 : 1 against white and is none of the chart's other
/// colours, so it tells apart by hue and, being dashed, by its shape.
inline constexpr QRgb TodayColour = 0xB35C00;

/// A short tick at the left end of each row.
void paintTicks(QPainter& painter, const QRect& inside, const std::vector<int>& rows,
                const QColor& colour);
/// A dashed line across today's row and, at its right end, the caption that says what it is,
/// above the line (below it near the top).
void paintToday(QPainter& painter, const QRect& inside, std::optional<int> row,
                const QFont& font);
/// The caption, in the program's language.
QString todayCaption();
/// Where the caption stands, on its own white, for today's mark on `row`; empty where it finds
/// no room.
QRect todayCaptionRect(const QRect& inside, int row, const QFont& font);

} // namespace toolkit::chartMarks
