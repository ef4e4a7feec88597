#pragma once

#include <QFontMetrics>
#include <QLabel>

namespace app {

/// A date label beside the chart. It names the date of one chart row, which its fixed place
/// puts near its top edge rather than its middle; so its text stands as near that row as the
/// place allows, instead of centred as a label centres it. The text reads right, against the
/// chart, also where the date reads right to left.
class DateLabel final : public QLabel {
    Q_OBJECT

public:
    DateLabel(QWidget* parent);

    /// The row the label names, in the label's own coordinates (it may lie outside them).
    void setRow(qreal y);
    qreal row() const { return m_row; }

    /// The baseline that sets a text's ink as near a row as the room allows, its ink centred on
    /// the row and kept inside the room: the labels beside the window's chart and a picture's
    /// place their dates alike.
    static int baselineNear(const QFontMetrics& metrics, const QString& text, qreal row,
                            const QRect& room);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_row = 0;
};

} // namespace app
