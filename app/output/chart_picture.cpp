/*
 * Builds the chart's picture in two stages: the constructor turns the dates into a model, texts
 * and a font fixed in pixels, and layOut() measures those texts to place the labels, chart and
 * legend. paint() then only reads that state, so one picture can be painted many times and on
 * several devices. setPerson() changes a caption and lays everything out anew, which is why it
 * belongs before size() is read or paint() is called. image() is paint() on a white image of its
 * own. The chart itself goes through paintChart(), which draws straight onto a scalable device but
 * by way of an image onto a raster one.
 */
#include "app/output/chart_picture.h"

#include "app/layout/date_label.h"
#include "app/layout/window_layout.h"
#include "app/words/cycle_names.h"
#include "app/words/date_prompts.h"
#include "app/words/person_name.h"
#include "chart/chart_state.h"
#include "chart/cycle.h"
#include "toolkit/chart_marks.h"
#include "toolkit/painter_surface.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace app {

using chart::ChartModel;
using chart::Cycles;
using chart::DateText;
using chart::DateValue;
using chart::drawChart;
using chart::drawLegendSample;
using toolkit::PainterSurface;
using toolkit::PenGeometry;
using toolkit::toQColor;

namespace {

// These measures are logical pixels, like the font's size, so the painter's mapping scales texts
// and gaps together.
constexpr int Margin = 12;
constexpr int Gap = 6;
// The legend's stroke, as the window's legend draws it.
constexpr int StrokeLength = WindowLayout::LegendStroke.width();
constexpr int StrokeHeight = WindowLayout::LegendStroke.height();
constexpr int StrokeGap = WindowLayout::LegendStrokeGap;
// Follows each legend name; layOut() takes the last one off again, since nothing stands after it.
constexpr int LegendSpacing = 18;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Read from the palette at each painting, so the frame follows the desktop's colours while the
// rest of the page stays black on white.
QColor frameColour() {
    return QGuiApplication::palette().color(QPalette::Mid);
}

} // namespace

// The model is declared before m_todayRow, so it is complete when the row is looked up in it. It
// is built for the drawing's height, which makes one row one logical pixel. A day with no row on
// the chart leaves m_todayRow empty.
ChartPicture::ChartPicture(const ChartDates& dates, const DateText& dateText, QSize chartInside,
                           const QFont& font, std::optional<DateValue> today)
    : m_model(dates, chartInside.height())
    , m_todayRow(today ? m_model.rowOfDay(*today) : std::nullopt)
    , m_dateText(dateText)
    , m_chartInside(chartInside)
    , m_font(font) {
    // In pixels, which scale with the painter onto any device; points would be taken at each
    // device's own resolution, a printer's 1200 dpi among them.
    m_font.setPixelSize(QFontInfo(font).pixelSize());
    const auto caption = [&dateText](const QString& text, DateValue value) {
        return text + QLatin1Char(' ') + fromUtf8(dateText.formatGeneral(value));
    };
    const auto captions = boxCaptions();
    // The order is birth, start, end; setPerson() relies on it when it replaces entry 0.
    m_captions = {caption(captions[0], dates.birth), caption(captions[1], dates.start),
                  caption(captions[2], dates.end)};
    // Kept apart from the captions, because setPerson() and title() put these dates into other
    // sentences.
    m_birthText = fromUtf8(dateText.formatGeneral(dates.birth));
    m_startText = fromUtf8(dateText.formatGeneral(dates.start));
    m_endText = fromUtf8(dateText.formatGeneral(dates.end));
    for (std::size_t i = 0; i < m_cycleNames.size(); ++i)
        m_cycleNames[i] = cycleName(i);
    m_labels = chart::labelTexts(m_model, dateText);
    // Comes last: it measures the captions, cycle names and labels in the final font, and a text
    // set after it would not count in the width.
    layOut();
}

// Works everything out from the texts and the font, with nothing carried over from an earlier
// call, so it can be repeated whenever a caption changes. A person's name can alter only the
// picture's width: the chart's place depends on the labels and the line height.
void ChartPicture::layOut() {
    const QFontMetrics metrics(m_font);
    const int line = metrics.height();

    int labelsWidth = 0;
    for (const std::string& label : m_labels)
        labelsWidth = std::max(labelsWidth, metrics.horizontalAdvance(fromUtf8(label)));
    m_labelsLeft = Margin;

    // Half a line more, for the first label, whose ink stands on the chart's first row.
    const int frameTop = Margin + 3 * line + Gap + line / 2;
    const int frameLeft = m_labelsLeft + labelsWidth + Gap;
    // One pixel in from the frame's corner, which leaves room for its line. With a line height of
    // 16 the frame's top is 12 + 48 + 6 + 8 = 74, and the drawing starts at 75.
    m_chart = QRect(QPoint(frameLeft + 1, frameTop + 1), m_chartInside);
    // QRect::bottom() is the last row inside, so the first 1 steps off the drawing and the second
    // over the frame's line. A drawing at 75 that is 300 high has its bottom at 374, and the
    // legend starts at 382.
    m_legendTop = m_chart.bottom() + 1 + 1 + Gap;

    int width = m_chart.right() + 1 + 1 + Margin;
    // A caption or the legend may be wider than the chart, above all with a long name, so the
    // picture takes the widest of the three.
    for (const QString& caption : m_captions)
        width = std::max(width, Margin + metrics.horizontalAdvance(caption) + Margin);
    int legendWidth = 0;
    for (const QString& name : m_cycleNames)
        legendWidth += StrokeLength + StrokeGap + metrics.horizontalAdvance(name) + LegendSpacing;
    width = std::max(width, Margin + legendWidth - LegendSpacing + Margin);
    m_size = QSize(width, m_legendTop + line + Margin);
}

// An empty name brings back the plain caption. The picture's width may change, so a size read
// earlier no longer holds.
void ChartPicture::setPerson(const QString& name) {
    m_person = name;
    m_captions[0] = boxCaptions()[0] + QLatin1Char(' ') +
                    (name.isEmpty() ? m_birthText
                                    : QCoreApplication::translate(
                                          "ChartPicture", "%1 (%2)",
                                          "a date of birth, then the person born then")
                                          .arg(m_birthText, isolatedName(name)));
    layOut();
}

QString ChartPicture::title() const {
    // The three texts are put in by one call, which replaces all the places in a single pass: a
    // name that itself contains "%1" stays as typed.
    if (!m_person.isEmpty())
        return QCoreApplication::translate("ChartPicture", "Cycles of %3 from %1 to %2",
                                           "%3 is the person the chart is drawn for")
            .arg(m_startText, m_endText, isolatedName(m_person));
    return QCoreApplication::translate("ChartPicture", "Cycles from %1 to %2")
        .arg(m_startText, m_endText);
}

// Later steps cover earlier ones, so their order matters: background, texts and legend, the
// frame's filled rectangle, the chart over it, and the marks on top. The caller's painter state is
// restored at the end.
void ChartPicture::paint(QPainter& painter, Device device) const {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), m_size), Qt::white);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    const int line = QFontMetrics(m_font).height();

    for (std::size_t i = 0; i < m_captions.size(); ++i)
        painter.drawText(QRect(Margin, Margin + static_cast<int>(i) * line, m_size.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, m_captions[i]);

    const QRect frame = m_chart.adjusted(-1, -1, 1, 1);
    // Each label beside its tick, as the window sets it: its ink on the middle of the row's
    // pixel. Labels that share a row name the same day, and stand there once.
    const QFontMetrics layoutMetrics(m_font);
    // Reaches one line above and below the frame, so that labels of the first and last rows, which
    // stand half outside the chart, still have room.
    const QRect labelRoom(m_labelsLeft, frame.top() - line, frame.left() - Gap - m_labelsLeft,
                          frame.height() + 2 * line);
    // No row is -1, so the first label is drawn even on row 0. Only neighbours are compared, which
    // is enough as long as labels that share a row follow one another.
    int previousRow = -1;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const int row = m_model.labels()[i].row;
        if (row == previousRow)
            continue;
        previousRow = row;
        const QString text = fromUtf8(m_labels[i]);
        const int baseline =
            DateLabel::baselineNear(layoutMetrics, text, m_chart.top() + row + 0.5, labelRoom);
        // Top alignment puts the baseline one ascent below the rectangle's top, so the ascent is
        // taken off to land on the baseline found. AlignAbsolute keeps the labels against the
        // ticks in right-to-left languages too.
        painter.drawText(QRect(labelRoom.left(), baseline - layoutMetrics.ascent(),
                               labelRoom.width(), line),
                         Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop, text);
    }

    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const QRect stroke = legendStroke(i);
        painter.save();
        painter.translate(stroke.topLeft());
        {
            // The inner block ends the surface before restore(), so whatever it still draws on
            // ending falls at the stroke's place.
            PainterSurface surface(painter, QSizeF(stroke.size()),
                                   device == Device::Scalable
                                       ? PenGeometry::forScalable()
                                       : PenGeometry::forRaster(painter.device()->devicePixelRatioF()));
            drawLegendSample(Cycles[i], surface);
        }
        painter.restore();
        painter.drawText(QRect(stroke.right() + 1 + StrokeGap, m_legendTop,
                               layoutMetrics.horizontalAdvance(m_cycleNames[i]) + Margin, line),
                         Qt::AlignLeft | Qt::AlignVCenter, m_cycleNames[i]);
    }

    // Filled whole and not outlined: on a raster device the chart's opaque image then covers the
    // inside and leaves the edge as the frame.
    painter.fillRect(frame, frameColour());
    paintChart(painter, device);
    // Over the drawing, as the window paints them over its image.
    toolkit::chartMarks::paintTicks(painter, m_chart, m_model.tickRows(), Qt::black);
    toolkit::chartMarks::paintToday(painter, m_chart, m_todayRow, m_font);
    painter.restore();
}

// Adds up the same widths as layOut(), and the two must change together or the legend would
// outgrow the picture. Cycle 0 starts at the margin; a higher index reads the names of the cycles
// before it, so it must be a valid cycle.
QRect ChartPicture::legendStroke(std::size_t cycle) const {
    const int line = QFontMetrics(m_font).height();
    int x = Margin;
    for (std::size_t i = 0; i < cycle; ++i)
        x += StrokeLength + StrokeGap + QFontMetrics(m_font).horizontalAdvance(m_cycleNames[i]) +
             LegendSpacing;
    return {x, m_legendTop + (line - StrokeHeight) / 2, StrokeLength, StrokeHeight};
}

void ChartPicture::paintChart(QPainter& painter, Device device) const {
    if (device == Device::Scalable) {
        painter.save();
        painter.translate(m_chart.topLeft());
        // Keeps strokes that reach past the drawing's edge off the frame and the labels.
        painter.setClipRect(QRect(QPoint(0, 0), m_chartInside));
        {
            // Ended before the painter's state is: the surface lays its last curve down as it ends.
            PainterSurface surface(painter, QSizeF(m_chartInside), PenGeometry::forScalable());
            drawChart(m_model, surface);
        }
        painter.restore();
        return;
    }
    // Drawn on an image of its own, as the window's chart is, and laid on whole device pixels:
    // the same pixels as on the screen at the same scale.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Rounded up so that a fractional ratio does not cut off the last row or column: 301 logical
    // pixels at 1.25 are 376.25, and the image gets 377.
    QImage chart(static_cast<int>(std::ceil(m_chartInside.width() * ratio)),
                 static_cast<int>(std::ceil(m_chartInside.height() * ratio)), QImage::Format_RGB32);
    chart.setDevicePixelRatio(ratio);
    chart.fill(Qt::white);
    {
        // The surface is destroyed before its painter, and both before the image is used below, so
        // the last curve is on it by then.
        QPainter chartPainter(&chart);
        PainterSurface surface(chartPainter, QSizeF(m_chartInside), PenGeometry::forRaster(ratio));
        drawChart(m_model, surface);
    }
    // A left edge of 75 at ratio 1.5 would fall on device pixel 112.5; it is rounded to 113 and
    // divided back to about 75.33. Without this the image would be resampled and its one-pixel
    // lines blurred.
    const QPointF place(std::round(m_chart.left() * ratio) / ratio,
                        std::round(m_chart.top() * ratio) / ratio);
    painter.drawImage(place, chart);
}

QImage ChartPicture::image(qreal devicePixelRatio) const {
    QImage image(static_cast<int>(std::ceil(m_size.width() * devicePixelRatio)),
                 static_cast<int>(std::ceil(m_size.height() * devicePixelRatio)),
                 QImage::Format_RGB32);
    // Set before the painter is opened, so that paint() can work in logical pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels, and at a fractional ratio the background that paint()
    // fills may cover the last row and column only in part.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, Device::Raster);
    return image;
}

} // namespace app
