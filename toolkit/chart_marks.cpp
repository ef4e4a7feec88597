#include "toolkit/chart_marks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace toolkit::chartMarks {

void paintTicks(QPainter& painter, const QRect& inside, const std::vector<int>& rows,
                const QColor& colour) {
    for (const int row : rows)
        painter.fillRect(QRect(inside.left(), inside.top() + row, TickLength, 1), colour);
}

QString todayCaption() {
    return QCoreApplication::translate("ChartMarks", "Today",
                                       "the caption of the dashed line on today's row");
}

namespace {

constexpr int Pad = 1;

} // namespace

QRect todayCaptionRect(const QRect& inside, int row, const QFont& font) {
    const QRect ink = QFontMetrics(font).tightBoundingRect(todayCaption());
    const QSize box(ink.width() + 2 * Pad, ink.height() + 2 * Pad);
    const int y = inside.top() + row;
    const bool above = row >= box.height() + 1;
    const QRect place(QPoint(inside.right() + 1 - box.width(), above ? y - box.height() : y + 1),
                      box);
    return inside.contains(place) ? place : QRect();
}

// Dashes, so that the mark stands apart from the solid curves and focus marks by its shape as well
// as its colour, and the curves show through the gaps. The caption stands on white of its own,
// as small as the text allows, so that a curve passing behind it never blurs it.
void paintToday(QPainter& painter, const QRect& inside, std::optional<int> row,
                const QFont& font) {
    if (!row || *row < 0 || *row >= inside.height())
        return;
    constexpr int Dash = 6;
    constexpr int Gap = 3;
    const QColor today = QColor::fromRgb(TodayColour);
    const int y = inside.top() + *row;
    for (int x = inside.left(); x <= inside.right(); x += Dash + Gap)
        painter.fillRect(QRect(x, y, std::min(Dash, inside.right() + 1 - x), 1), today);

    const QRect place = todayCaptionRect(inside, *row, font);
    if (place.isEmpty())
        return;
    const QString caption = todayCaption();
    const QRect ink = QFontMetrics(font).tightBoundingRect(caption);
    painter.save();
    painter.fillRect(place, Qt::white);
    painter.setFont(font);
    painter.setPen(today);
    painter.drawText(QPoint(place.left() + Pad - ink.left(), place.top() + Pad - ink.top()),
                     caption);
    painter.restore();
}

} // namespace toolkit::chartMarks
