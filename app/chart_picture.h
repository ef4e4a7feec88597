#pragma once

#include "chart/chart_drawing.h"
#include "chart/date_text.h"
#include "chart/date_value.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

/// The three dates a chart is drawn for, read and in order (birth <= start <= end).
struct ChartDates {
    chart::DateValue birth = 0;
    chart::DateValue start = 0;
    chart::DateValue end = 0;
};

/// The chart as a picture that explains itself away from the window: the three dates it is drawn
/// for, the chart with its twelve date labels beside it, and the legend. The chart inside is drawn
/// by drawChart through a PainterSurface, as the window draws it, so the copied, exported and
/// printed pictures show the very chart the window shows.
class ChartPicture final {
public:
    /// What the picture is painted on: pixels, where the chart keeps the window's whole-pixel
    /// lines, or a scalable device (a vector file, a page), where everything scales alike.
    enum class Device { Raster, Scalable };

    /// chartInside: the chart's drawing size in logical pixels, as in the window. dateText
    /// writes the dates and must outlive the picture.
    ChartPicture(const ChartDates& dates, const chart::DateText& dateText, QSize chartInside,
                 const QFont& font);

    /// In logical pixels.
    QSize size() const { return m_size; }
    /// Paints the whole picture; the painter is active and mapped so that one unit is one logical
    /// pixel of the picture, (0, 0) its top-left corner.
    void paint(QPainter& painter, Device device) const;
    /// The picture at a device pixel ratio, on white.
    QImage image(qreal devicePixelRatio) const;

    /// One line that names the chart, for a file's title.
    QString title() const;
    /// Where the chart's drawing stands in the picture, in logical pixels.
    QRect chartRect() const { return m_chart; }

private:
    void layOut();
    void paintChart(QPainter& painter, Device device) const;

    ChartDates m_dates;
    const chart::DateText& m_dateText; ///< outlives the picture
    QSize m_chartInside;
    QFont m_font;
    std::array<QString, 3> m_captions; ///< "Date of Birth: ...", and so on
    chart::DateLabels m_labels;
    std::array<QString, 3> m_cycleNames;
    QString m_startText;
    QString m_endText;

    QSize m_size;
    QRect m_chart; ///< the drawing, inside its frame
    int m_labelsLeft = 0;
    int m_legendTop = 0;
};
