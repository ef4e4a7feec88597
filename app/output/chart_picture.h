#pragma once

#include "chart/chart_drawing.h"
#include "chart/chart_model.h"
#include "chart/date_text.h"
#include "chart/date_value.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QPainter;

namespace app {

/// The three dates a chart is drawn for; Calculate's outcome carries them.
using ChartDates = chart::ChartDates;

/// The chart as a picture that explains itself away from the window: the three dates it is drawn
/// for, the chart with its twelve date labels beside their ticks, today's mark, and the legend.
/// The chart inside is drawn by drawChart through a PainterSurface from the chart's model, and
/// the ticks, today's mark and the legend's pieces of curve by the window's own code, so the
/// copied, exported and printed pictures show the very chart the window shows.
class ChartPicture final {
public:
    /// What the picture is painted on: pixels, where the chart keeps the window's whole-pixel
    /// lines, or a scalable device (a vector file, a page), where everything scales alike.
    enum class Device { Raster, Scalable };

    /// chartInside: the chart's drawing size in logical pixels, as in the window. dateText
    /// writes the dates and must outlive the picture. today: the day the mark stands on, where
    /// the span reaches it.
    ChartPicture(const ChartDates& dates, const chart::DateText& dateText, QSize chartInside,
                 const QFont& font, std::optional<chart::DateValue> today = std::nullopt);

    /// Names the person the chart is drawn for, beside the date of birth and in the title.
    void setPerson(const QString& name);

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
    /// The chart's model, for the drawing's own size.
    const chart::ChartModel& chart() const { return m_model; }
    /// How the picture writes its dates.
    const chart::DateText& dateText() const { return m_dateText; }
    /// Where each cycle's legend piece of curve stands, in logical pixels.
    QRect legendStroke(std::size_t cycle) const;

private:
    void layOut();
    void paintChart(QPainter& painter, Device device) const;

    chart::ChartModel m_model;
    std::optional<int> m_todayRow;
    const chart::DateText& m_dateText; ///< outlives the picture
    QSize m_chartInside;
    QFont m_font;
    std::array<QString, 3> m_captions; ///< "Date of Birth: ...", and so on
    QString m_birthText;
    QString m_person;
    chart::DateLabels m_labels;
    std::array<QString, 3> m_cycleNames;
    QString m_startText;
    QString m_endText;

    QSize m_size;
    QRect m_chart; ///< the drawing, inside its frame
    int m_labelsLeft = 0;
    int m_legendTop = 0;
};

} // namespace app
