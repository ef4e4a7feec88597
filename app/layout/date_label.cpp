#include "app/layout/date_label.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace app {

DateLabel::DateLabel(QWidget* parent)
    : QLabel(parent) {
    setIndent(0);
    // Right means right, against the chart, also for a date that reads right to left (as the
    // short dates of Arabic locales do): Qt would otherwise mirror the alignment.
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void DateLabel::setRow(qreal y) {
    m_row = y;
    update();
}

// In whole pixels, so that no rounding moves the ink past an edge.
int DateLabel::baselineNear(const QFontMetrics& metrics, const QString& text, qreal row,
                            const QRect& room) {
    const QRect ink = metrics.tightBoundingRect(text);
    const int highest = room.top() - ink.top();
    const int lowest = std::max(highest, room.bottom() - ink.bottom());
    return std::clamp(static_cast<int>(std::lround(row - (ink.top() + ink.bottom() + 1) / 2.0)),
                      highest, lowest);
}

// The ink of the text, not its line box, is centred on the row: a date's digits stand well
// inside the font's height, and it is the digits the eye sets against the row. Where the row
// lies near an edge, the ink stops at the edge rather than being cut.
void DateLabel::paintEvent(QPaintEvent*) {
    const QString shown = text();
    if (shown.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const QRect room = contentsRect();
    const int baseline = baselineNear(metrics, shown, m_row, room);
    // Laid out as a label lays out its text, only moved up or down.
    const QRect line(room.left(), baseline - metrics.ascent(), room.width(), metrics.height());
    QPainter painter(this);
    style()->drawItemText(&painter, line, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop,
                          palette(), isEnabled(), shown, foregroundRole());
}

} // namespace app
