#include "app/window/legend_label.h"
#include "chart/chart_drawing.h"
#include "chart/cycle.h"
#include "fakes.h"
#include "toolkit/chart_area.h"
#include "toolkit/chart_marks.h"
#include "toolkit/locale_date_text.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

using app::LegendLabel;
using chart::ChartModel;
using chart::Cycle;
using chart::Cycles;
using chart::DateBoxes;
using chart::DateLabels;
using chart::MarkerPixels;
using chart::MarkerRadius;
using chart::column;
using chart::drawChartFromBoxes;
using chart::markerPixels;
using toolkit::ChartArea;
using toolkit::LocaleDateText;
using toolkit::toQColor;

namespace {

// A recorded point, in Qt's double precision.
QPointF pointOf(float x, float y) {
    return {static_cast<qreal>(x), static_cast<qreal>(y)};
}

// How an eye sees a colour: as it is, through a colour-vision deficiency (Machado, Oliveira and
// Fernandes 2009, severity 1, on linear RGB), or in greyscale.
enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia, Greyscale };
using Matrix = std::array<std::array<double, 3>, 3>;

double toLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The matrix of a colour-vision deficiency, or none for an eye that takes hues as they are.
const Matrix* deficiency(Vision vision) {
    static const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static const Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static const Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
    case Vision::Deuteranopia:
        return &deuteranopia;
    case Vision::Protanopia:
        return &protanopia;
    case Vision::Tritanopia:
        return &tritanopia;
    case Vision::Normal:
    case Vision::Greyscale:
        break;
    }
    return nullptr;
}

// The relative luminance of a colour as that eye sees it.
double luminance(QColor colour, Vision vision) {
    std::array<double, 3> rgb{toLinear(colour.red()), toLinear(colour.green()),
                              toLinear(colour.blue())};
    const Matrix* matrix = deficiency(vision);
    if (matrix) {
        std::array<double, 3> seen{};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j)
                seen[i] += (*matrix)[i][j] * rgb[j];
            seen[i] = std::clamp(seen[i], 0.0, 1.0);
        }
        rgb = seen;
    }
    // Greyscale keeps exactly the luminance, so its contrasts are the normal eye's.
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

double contrastWithWhite(QColor colour, Vision vision) {
    return 1.05 / (luminance(colour, vision) + 0.05);
}

QString nameOf(const Cycle& cycle) {
    return QString::fromUtf8(cycle.name.data(), static_cast<qsizetype>(cycle.name.size()));
}

void addVisions() {
    QTest::addColumn<Vision>("vision");
    QTest::newRow("normal") << Vision::Normal;
    QTest::newRow("deuteranopia") << Vision::Deuteranopia;
    QTest::newRow("protanopia") << Vision::Protanopia;
    QTest::newRow("tritanopia") << Vision::Tritanopia;
    QTest::newRow("greyscale") << Vision::Greyscale;
}

// Each curve's columns in each row of the chart, from its row-by-row stroke; the rows of the
// markers go to markerRows.
constexpr int SpanRows = 359;
using CurveSpans = std::array<std::array<std::pair<float, float>, SpanRows>, Cycles.size()>;

CurveSpans curveSpans(const RecordingSurface& recorded, std::vector<int>& markerRows) {
    CurveSpans spans;
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const auto span = [&](int row) -> std::pair<float, float>& {
            return spans[i][static_cast<std::size_t>(row)];
        };
        for (auto& rowSpan : spans[i])
            rowSpan = {1e9f, -1e9f};
        float previousX = 0;
        for (const Call& call : recorded.calls) {
            if (call.kind == Call::Marker)
                markerRows.push_back(static_cast<int>(call.y1));
            if (call.colour != Cycles[i].colour || call.kind == Call::Marker)
                continue;
            const float x = call.x2;
            const int row = static_cast<int>(std::lround(call.y2));
            const float from = call.kind == Call::LineTo ? previousX : call.x1;
            for (const int r : {row - 1, row}) {
                if (r < 0)
                    continue;
                span(r).first = std::min({span(r).first, from, x});
                span(r).second = std::max({span(r).second, from, x});
            }
            previousX = x;
        }
    }
    return spans;
}

// Whether curve i's columns lo to hi on this row stand clear of the chart's edges, the centre
// line, the other curves on this row and the next ones, and every marker.
bool standsApart(const CurveSpans& spans, const std::vector<int>& markerRows, std::size_t i,
                 int row, float lo, float hi) {
    const float centre = 134;
    bool apart = lo > 0 && hi < 268 && (hi < centre - 3 || lo > centre + 3);
    for (std::size_t j = 0; j < Cycles.size() && apart; ++j) {
        for (const int r : {row - 1, row, row + 1}) {
            const auto& other = spans[j][static_cast<std::size_t>(r)];
            if (j != i && other.second + 3 >= lo && other.first - 3 <= hi)
                apart = false;
        }
    }
    for (const int markerRow : markerRows)
        apart = apart && std::abs(markerRow - row) > MarkerRadius + 2;
    return apart;
}

// The highest contrast with white, as this eye sees it, among the device pixels of columns lo to
// hi of a logical row.
double bestContrast(const QImage& image, int row, float lo, float hi, Vision vision) {
    const qreal ratio = image.devicePixelRatio();
    double best = 1;
    const int top = static_cast<int>(row * ratio);
    const int bottom = static_cast<int>(std::ceil((row + 1) * ratio));
    for (int dy = top; dy < bottom; ++dy) {
        for (int dx = static_cast<int>(static_cast<double>(lo) * ratio);
             dx < std::ceil(static_cast<double>(hi) * ratio); ++dx)
            best = std::max(best, contrastWithWhite(image.pixelColor(dx, dy), vision));
    }
    return best;
}

// One pixel of a curve's line, met in walking it a whole pixel at a time (a row where it runs
// steep, a column where it runs flat), and whether ink far darker than the line, in greyscale,
// touches it.
struct LineSample {
    int x = 0;
    int y = 0;
    bool rimmed = false;
};

// The darkest greyscale luminance among the device pixels of a logical pixel; white outside the
// image. At a fractional scale a line of one device pixel may fall on either of the two a logical
// pixel overlaps.
double greyAt(const QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    double darkest = 1;
    for (int dy = static_cast<int>(y * ratio); dy < std::ceil((y + 1) * ratio); ++dy) {
        for (int dx = static_cast<int>(x * ratio); dx < std::ceil((x + 1) * ratio); ++dx) {
            if (image.rect().contains(dx, dy))
                darkest = std::min(darkest, luminance(image.pixelColor(dx, dy), Vision::Greyscale));
        }
    }
    return darkest;
}

std::vector<LineSample> walkCurve(const RecordingSurface& recorded, const Cycle& cycle,
                                  const QImage& image) {
    // A rim is ink at most 0.6 of the line's own luminance: each curve's shade is at most 0.4 of
    // it, where the other curves' lines (which this walk stays away from) are not.
    const double rimBelow = 0.6 * luminance(toQColor(cycle.colour), Vision::Greyscale);
    std::vector<LineSample> samples;
    QPointF current;
    for (const Call& call : recorded.calls) {
        if (call.colour != cycle.colour || (call.kind != Call::Plot && call.kind != Call::LineTo))
            continue;
        const QPointF to(static_cast<qreal>(call.x2), static_cast<qreal>(call.y2));
        const QPointF from = call.kind == Call::Plot ? to : current;
        const int steps = static_cast<int>(
            std::lround(std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()))));
        for (int j = call.kind == Call::Plot ? 0 : 1; j <= steps; ++j) {
            const QPointF at = steps == 0 ? to : from + (to - from) * j / steps;
            LineSample sample{static_cast<int>(std::lround(at.x())),
                              static_cast<int>(std::lround(at.y()))};
            // The pixel the walk stands on and its eight neighbours: a rasteriser may put the
            // line a pixel to one side of where the walk rounds to, but never two.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    sample.rimmed =
                        sample.rimmed || greyAt(image, sample.x + dx, sample.y + dy) < rimBelow;
            }
            samples.push_back(sample);
        }
        current = to;
    }
    return samples;
}

// The longest runs of rimmed and of bare samples in a stretch of a curve.
struct Runs {
    int rimmed = 0;
    int bare = 0;
};

Runs longestRuns(const std::vector<LineSample>& samples, std::size_t from, std::size_t to) {
    Runs longest;
    Runs current;
    for (std::size_t k = from; k < to; ++k) {
        if (samples[k].rimmed) {
            current = {current.rimmed + 1, 0};
        } else {
            current = {0, current.bare + 1};
        }
        longest = {std::max(longest.rimmed, current.rimmed), std::max(longest.bare, current.bare)};
    }
    return longest;
}

// Whether a stretch shows this pattern and no other: a solid rim never leaves three pixels of the
// line bare, a dash is seen from 7 pixels or more, a tick from 5 at most, each between gaps of 3
// or more. No stretch fits two of them.
bool showsPattern(chart::RimPattern pattern, Runs runs) {
    switch (pattern) {
    case chart::RimPattern::Solid:
        return runs.bare <= 2;
    case chart::RimPattern::Dashed:
        return runs.rimmed >= 7 && runs.bare >= 3;
    case chart::RimPattern::Ticked:
        break;
    }
    return runs.rimmed >= 1 && runs.rimmed <= 5 && runs.bare >= 3;
}

using Walks = std::array<std::vector<LineSample>, Cycles.size()>;

// What a walk along one curve must keep clear of: the pixels the other curves' lines, rims or
// ticks could reach, the markers, the centre line and the chart's edges.
class Crowding {
public:
    Crowding(const Walks& walks, const RecordingSurface& recorded) {
        for (std::size_t i = 0; i < Cycles.size(); ++i) {
            m_near[i].assign(static_cast<std::size_t>(Width) * Height, false);
            for (const LineSample& s : walks[i]) {
                for (int y = std::max(0, s.y - Reach); y <= std::min(Height - 1, s.y + Reach);
                     ++y) {
                    for (int x = std::max(0, s.x - Reach); x <= std::min(Width - 1, s.x + Reach);
                         ++x)
                        m_near[i][index(x, y)] = true;
                }
            }
        }
        for (const Call& call : recorded.calls) {
            if (call.kind == Call::Marker)
                m_markers.emplace_back(static_cast<int>(call.x1), static_cast<int>(call.y1));
        }
    }

    bool apart(std::size_t curve, const LineSample& s) const {
        if (s.x < 3 || s.x > Width - 4 || s.y < 3 || s.y > Height - 4 ||
            std::abs(s.x - Width / 2) <= Reach)
            return false;
        for (std::size_t j = 0; j < Cycles.size(); ++j) {
            if (j != curve && m_near[j][index(s.x, s.y)])
                return false;
        }
        return std::none_of(m_markers.begin(), m_markers.end(), [&](QPoint m) {
            return std::abs(m.x() - s.x) <= MarkerRadius + 3 &&
                   std::abs(m.y() - s.y) <= MarkerRadius + 3;
        });
    }

private:
    static constexpr int Width = 269;
    static constexpr int Height = 359;
    // A walk looks a pixel beside a line that may stand a pixel off where it rounds to, and the
    // other curve's ink, as far off its own walk.
    static constexpr int Reach = 4;

    static std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
    }

    std::array<std::vector<bool>, Cycles.size()> m_near;
    std::vector<QPoint> m_markers;
};

// Rows a reader follows a curve through, to tell it from the others.
constexpr int RimWindow = 20;

// Within the rows from top, the stretch of a walk that stands apart throughout over the most rows,
// out to the ends of the runs it cuts, so that a dash or a gap is measured whole; none (from equal
// to to) where no stretch spans 10 rows and 16 pixels.
template <typename Apart>
std::pair<std::size_t, std::size_t> judgedStretch(const std::vector<LineSample>& walk, int top,
                                                  const Apart& apart) {
    std::size_t best = 0;
    std::size_t bestEnd = 0;
    int bestRows = 0;
    std::size_t from = 0;
    const auto inside = [&](std::size_t k) {
        return walk[k].y >= top && walk[k].y < top + RimWindow && apart(walk[k]);
    };
    for (std::size_t k = 0; k <= walk.size(); ++k) {
        if (k < walk.size() && inside(k))
            continue;
        const int rows = k > from ? std::abs(walk[k - 1].y - walk[from].y) + 1 : 0;
        if (rows > bestRows) {
            best = from;
            bestEnd = k;
            bestRows = rows;
        }
        from = k + 1;
    }
    if (bestRows < 10)
        return {0, 0};
    while (best > 0 && walk[best - 1].rimmed == walk[best].rimmed && apart(walk[best - 1]))
        --best;
    while (bestEnd < walk.size() && walk[bestEnd].rimmed == walk[bestEnd - 1].rimmed &&
           apart(walk[bestEnd]))
        ++bestEnd;
    if (bestEnd - best < 16)
        return {0, 0};
    return {best, bestEnd};
}

} // namespace

Q_DECLARE_METATYPE(Vision)

// The same chart action as against the recording surface, here on the image-backed area.
class ChartAreaTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizeIsTheInsideOfTheBorder();
    void drawsCurvesAndCentreLineInTheirColours();
    void drawingSurvivesRepaintsUntilTheNextClear();
    void linesAreOnePixelWideAndNotAntialiased();
    void everyDevicePixelIsPainted();
    void linesAreThePixelsQtDrawsForThem();
    void keysMoveTheReadoutRow_data();
    void keysMoveTheReadoutRow();
    void keysDoNothingWithoutAChart();
    void pointerReadsTheRowUnderItWithinTheDrawing_data();
    void pointerReadsTheRowUnderItWithinTheDrawing();
    void pointsTakeTheNearestPixel();
    void curvesStandOutFromTheWhiteChart_data();
    void curvesStandOutFromTheWhiteChart();
    void markersKeepTheirOutlines_data();
    void markersKeepTheirOutlines();
    void curvesShowTheirRimsInGreyscale_data();
    void curvesShowTheirRimsInGreyscale();
    void legendShowsEachCurvesMarker();
    void legendShowsEachCurvesRimInGreyscale();
    void focusIsPaintedOverTheDrawingNotIntoIt();
    void todayIsMarkedOverTheDrawing();
    void tReadsTodaysRow();
    void menuOpens_data();
    void menuOpens();
    void menuAndShortcutsAskTheWindow_data();
    void menuAndShortcutsAskTheWindow();
    void withoutAChartOnlyTheWindowsOwnAreOffered();

private:
    // The colour drawn on a logical pixel: that of any device pixel it overlaps, white if none.
    QColor pixel(int x, int y) const {
        const QImage& image = m_area->image();
        const qreal ratio = image.devicePixelRatio();
        for (int dy = static_cast<int>(y * ratio); dy < std::ceil((y + 1) * ratio); ++dy) {
            for (int dx = static_cast<int>(x * ratio); dx < std::ceil((x + 1) * ratio); ++dx) {
                if (image.pixelColor(dx, dy) != QColor(Qt::white))
                    return image.pixelColor(dx, dy);
            }
        }
        return Qt::white;
    }

    void drawIdes() {
        ChartArea::Drawing drawing(*m_area);
        drawChartFromBoxes({"3/15/1960", "1/1/1998", "3/31/1998"}, drawing, m_dates, m_labels,
                           m_chart);
    }

    // The chart of the Ides of 1998 on the area, for its keys and marks, drawn or not.
    void setChart() {
        m_area->setChart(std::make_shared<const ChartModel>(
            chart::ChartDates{21990, 35796, 35885}, m_area->insideSize().height()));
    }
    void clearChart() { m_area->setChart(std::make_shared<const ChartModel>()); }

    // Two groups of the window's own commands, as a window adds them: one, then two more.
    std::tuple<QAction*, QAction*, QAction*> addWindowsOwn() {
        auto* own = new QAction(QStringLiteral("Window's &own"), m_area);
        auto* second = new QAction(QStringLiteral("Window's second"), m_area);
        auto* third = new QAction(QStringLiteral("Window's third"), m_area);
        m_area->addMenuActions({own});
        m_area->addMenuActions({second, third});
        return {own, second, third};
    }

    // The menu that a way of opening it opened, or null.
    QMenu* openedMenu(const QString& how) {
        m_area->setFocus();
        const QPoint inside(100, 50);
        if (how == "right button")
            QTest::mouseClick(m_area->windowHandle(), Qt::RightButton, {}, inside);
        else if (how == "Menu key")
            QTest::keyClick(m_area->windowHandle(), Qt::Key_Menu);
        else
            QTest::keyClick(m_area->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            qWarning("no menu opened by %s", qPrintable(how));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    ChartArea* m_area = nullptr;
    LocaleDateText m_dates{QLocale("en_US")};
    DateLabels m_labels;
    ChartModel m_chart;
};

void ChartAreaTest::init() {
    m_area = new ChartArea;
    m_area->resize(271, 361);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
}

void ChartAreaTest::cleanup() {
    delete m_area;
    m_area = nullptr;
}

void ChartAreaTest::sizeIsTheInsideOfTheBorder() {
    {
        const ChartArea::Drawing drawing(*m_area);
        QCOMPARE(drawing.width(), 269.0f);
        QCOMPARE(drawing.height(), 359.0f);
    }
    // The widget's own size stays the widget's, frame included.
    QCOMPARE(m_area->width(), 271);
    QCOMPARE(m_area->rowCount(), 359);
    const qreal ratio = m_area->devicePixelRatioF();
    QCOMPARE(m_area->image().size(), QSize(qCeil(269 * ratio), qCeil(359 * ratio)));
}

void ChartAreaTest::drawsCurvesAndCentreLineInTheirColours() {
    drawIdes();
    const double W = m_area->insideSize().width();
    // Row 0 of each curve, at the column the arithmetic gives.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const int x = static_cast<int>(std::lround(column(Cycles[i], 13806, W)));
        QCOMPARE(pixel(x, 0), colours[i]);
    }
    // The centre line is drawn last, over the curves, down to the last row.
    for (int y : {0, 100, 200, 358})
        QCOMPARE(pixel(134, y), QColor(Qt::black));
    QCOMPARE(m_labels[0], std::string("1/1/1998"));
}

void ChartAreaTest::drawingSurvivesRepaintsUntilTheNextClear() {
    drawIdes();
    const QImage before = m_area->image();
    QCOMPARE(pixel(134, 100), QColor(Qt::black));
    m_area->hide();
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
    m_area->repaint();
    QCOMPARE(m_area->image(), before);
    QCOMPARE(pixel(134, 100), QColor(Qt::black));

    ChartArea::Drawing(*m_area).clear();
    const QImage cleared = m_area->image();
    for (int y = 0; y < cleared.height(); y += 7) {
        for (int x = 0; x < cleared.width(); x += 7)
            QCOMPARE(cleared.pixelColor(x, y), QColor(Qt::white));
    }
}

void ChartAreaTest::linesAreOnePixelWideAndNotAntialiased() {
    {
        ChartArea::Drawing drawing(*m_area);
        drawing.clear();
        drawing.line(10, 20, 200, 20, chart::colours::Red);
        drawing.plot(50, 50, chart::colours::Blue);
    }
    const QImage& image = m_area->image();
    const qreal ratio = image.devicePixelRatio();
    const int lineWidth = std::max(1, static_cast<int>(std::lround(ratio)));
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(static_cast<int>(100 * ratio), y);
        if (c != QColor(Qt::white)) {
            QCOMPARE(c, QColor(Qt::red)); // no blending toward white
            ++red;
        }
    }
    QCOMPARE(red, lineWidth);
    QCOMPARE(pixel(50, 50), QColor(Qt::blue));
}

// Rendered over a colour the area never uses: a pixel still of that colour was never painted.
// At scale 2 the frame, drawn as lines, once left the pixels between it and the drawing black.
void ChartAreaTest::everyDevicePixelIsPainted() {
    drawIdes();
    const qreal ratio = m_area->devicePixelRatioF();
    QImage shown((QSizeF(m_area->size()) * ratio).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    const QColor unpainted(1, 2, 3);
    shown.fill(unpainted);
    m_area->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    int missed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == unpainted)
                ++missed;
    }
    QCOMPARE(missed, 0);
}

// The area hands its lines to Qt under a clip of its own, which makes Qt's raster engine faster;
// that clip must change no pixel. Every line of the longest span's chart (rims, reaches, full-width
// strokes, some running off the image) drawn through the area against the same lines drawn by a
// bare painter with the area's pen, in the same order.
void ChartAreaTest::linesAreThePixelsQtDrawsForThem() {
    RecordingSurface recorded(269, 359);
    drawChartFromBoxes({"1/1/100", "1/1/100", "12/31/9999 23:59:59"}, recorded, m_dates, m_labels,
                       m_chart);
    QPointF current;
    std::vector<std::pair<QLineF, chart::Colour>> lines;
    for (const Call& call : recorded.calls) {
        if (call.kind == Call::LineTo)
            lines.emplace_back(QLineF(current, pointOf(call.x2, call.y2)), call.colour);
        else if (call.kind == Call::Line)
            lines.emplace_back(QLineF(pointOf(call.x1, call.y1), pointOf(call.x2, call.y2)),
                               call.colour);
        current = pointOf(call.x2, call.y2);
    }
    QVERIFY(lines.size() > 3000);

    {
        ChartArea::Drawing drawing(*m_area);
        drawing.clear();
        for (const auto& [line, colour] : lines) {
            drawing.line(static_cast<float>(line.x1()), static_cast<float>(line.y1()),
                         static_cast<float>(line.x2()), static_cast<float>(line.y2()), colour);
        }
    }
    const QImage& drawn = m_area->image();

    QImage expected(drawn.size(), drawn.format());
    expected.setDevicePixelRatio(drawn.devicePixelRatio());
    expected.fill(Qt::white);
    {
        const auto geometry = toolkit::PenGeometry::forRaster(drawn.devicePixelRatio());
        QPainter painter(&expected);
        QPen pen;
        pen.setCosmetic(geometry.cosmetic);
        pen.setWidthF(geometry.width);
        pen.setCapStyle(Qt::SquareCap);
        for (const auto& [line, colour] : lines) {
            pen.setColor(toQColor(colour));
            painter.setPen(pen);
            painter.drawLine(line.translated(geometry.offset));
        }
    }
    QVERIFY(drawn == expected);
}

void ChartAreaTest::keysMoveTheReadoutRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // 359 rows, ticked on the rows that read the twelfths of the Ides' 89 days: a page goes from
    // one tick to the next.
    QTest::newRow("Down") << 100 << int(Qt::Key_Down) << 101;
    QTest::newRow("Up") << 100 << int(Qt::Key_Up) << 99;
    QTest::newRow("Page Down") << 100 << int(Qt::Key_PageDown) << 119;
    QTest::newRow("Page Down from a tick") << 119 << int(Qt::Key_PageDown) << 149;
    QTest::newRow("Page Up") << 100 << int(Qt::Key_PageUp) << 90;
    QTest::newRow("Home") << 100 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 100 << int(Qt::Key_End) << 358;
    QTest::newRow("Up at the first row") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Page Up near the first row") << 20 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("Down at the last row") << 358 << int(Qt::Key_Down) << 358;
    QTest::newRow("Page Down near the last row") << 340 << int(Qt::Key_PageDown) << 358;
}

// The pointer sets the row the keys go on from; each key reads the row it reaches, once.
void ChartAreaTest::keysMoveTheReadoutRow() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    m_area->setReadout([](double y) { return QString::number(y); });
    setChart();
    m_area->setFocus();
    // Two moves: a move to where the pointer already is sends nothing.
    QTest::mouseMove(m_area->windowHandle(), QPoint(10, 10));
    QTest::mouseMove(m_area->windowHandle(), QPoint(100, ChartArea::Border + from));
    QCOMPARE(m_area->readoutRow(), from);
    QSignalSpy read(m_area, &ChartArea::readoutMoved);
    QTest::keyClick(m_area, Qt::Key(key));
    QCOMPARE(m_area->readoutRow(), to);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().first().toDouble(), double(to));
}

// Before a chart is drawn and once it is cleared, whatever a row would read.
void ChartAreaTest::keysDoNothingWithoutAChart() {
    m_area->setReadout([](double y) { return QString::number(y); });
    m_area->setFocus();
    QSignalSpy read(m_area, &ChartArea::readoutMoved);
    const auto pressKeys = [&] {
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home})
            QTest::keyClick(m_area, key);
    };
    pressKeys();
    QCOMPARE(read.count(), 0);
    QCOMPARE(m_area->readoutRow(), 0);

    setChart();
    QTest::keyClick(m_area, Qt::Key_Down);
    QCOMPARE(read.count(), 1);
    clearChart();
    read.clear();
    pressKeys();
    QCOMPARE(read.count(), 0);
    QCOMPARE(m_area->readoutRow(), 1);
}

void ChartAreaTest::pointerReadsTheRowUnderItWithinTheDrawing_data() {
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("row");
    const double border = ChartArea::Border;
    // 359 rows. A scaled screen at 120 dpi reported the first row as a hair above it, and the
    // readout went to a moment before the start date.
    QTest::newRow("a hair above the first row") << border - 0.0023 << 0.0;
    QTest::newRow("on the first row") << border + 0.0 << 0.0;
    QTest::newRow("on the frame") << 0.0 << 0.0;
    QTest::newRow("far above, a button held") << -1e6 << 0.0;
    QTest::newRow("a row's top") << border + 100 << 100.0;
    QTest::newRow("a hair above a row's top") << border + 100 - 1e-9 << 100.0;
    QTest::newRow("the last row") << border + 358.99 << 358.0;
    QTest::newRow("below the last row") << border + 359.5 << 358.0;
    QTest::newRow("far below, a button held") << 1e6 << 358.0;
}

void ChartAreaTest::pointerReadsTheRowUnderItWithinTheDrawing() {
    QFETCH(double, y);
    QFETCH(double, row);
    QSignalSpy read(m_area, &ChartArea::readoutMoved);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, y), m_area->mapToGlobal(QPointF(100, y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_area, &move);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().first().toDouble(), row);
    QCOMPARE(m_area->readoutRow(), static_cast<int>(row));
}

// Qt 6.8 puts a one-pixel point in the device pixel it falls in, Qt 6.4 in the nearest one; the
// chart's points must stand where the lines that start from them do, under both.
void ChartAreaTest::pointsTakeTheNearestPixel() {
    const QPointF points[] = {{10.4, 20.6}, {30.6, 0.0}, {50.7, 0.7}, {70.5, 40.49}, {267.686, 0}};
    {
        ChartArea::Drawing drawing(*m_area);
        drawing.clear();
        for (const QPointF p : points)
            drawing.plot(static_cast<float>(p.x()), static_cast<float>(p.y()),
                         chart::colours::Blue);
    }
    for (const QPointF p : points) {
        const QPoint nearest(static_cast<int>(std::lround(p.x())),
                             static_cast<int>(std::lround(p.y())));
        QCOMPARE(pixel(nearest.x(), nearest.y()), QColor(Qt::blue));
    }
}

void ChartAreaTest::curvesStandOutFromTheWhiteChart_data() {
    addVisions();
}

// Each curve reaches 3 : 1 against the white chart on every row where it stands apart from the
// other curves, the centre line and the markers: measured on the pixels drawn, at the scale the
// test runs at, as each eye sees them. Pure green alone is 1.37 : 1.
void ChartAreaTest::curvesStandOutFromTheWhiteChart() {
    QFETCH(Vision, vision);
    drawIdes();
    RecordingSurface recorded(269, 359);
    {
        IsoDateText iso;
        DateLabels labels;
        ChartModel chart;
        drawChartFromBoxes({"1960-03-15", "1998-01-01", "1998-03-31"}, recorded, iso, labels,
                           chart);
    }
    std::vector<int> markerRows;
    const CurveSpans spans = curveSpans(recorded, markerRows);
    const QImage& image = m_area->image();
    std::array<int, Cycles.size()> measured{};
    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        for (int row = 1; row < SpanRows - 1; ++row) {
            const float lo = spans[i][static_cast<std::size_t>(row)].first - 2;
            const float hi = spans[i][static_cast<std::size_t>(row)].second + 2;
            if (!standsApart(spans, markerRows, i, row, lo, hi))
                continue;
            const double best = bestContrast(image, row, lo, hi, vision);
            QVERIFY2(
                best >= 3,
                qPrintable(
                    QStringLiteral("%1 row %2: %3 : 1").arg(nameOf(Cycles[i])).arg(row).arg(best)));
            ++measured[i];
        }
    }
    // Every curve stands apart on many rows of this chart; a change that hid them all would
    // leave nothing measured.
    for (const int rows : measured)
        QVERIFY2(rows > 40, qPrintable(QString::number(rows)));
}

void ChartAreaTest::markersKeepTheirOutlines_data() {
    addVisions();
}

// The shapes tell the curves apart where colours do not: every pixel of each marker's outline
// stands at 3 : 1 against the white chart in every eye, so each shape reads whole.
void ChartAreaTest::markersKeepTheirOutlines() {
    QFETCH(Vision, vision);
    drawIdes();
    RecordingSurface recorded(269, 359);
    {
        IsoDateText iso;
        DateLabels labels;
        ChartModel chart;
        drawChartFromBoxes({"1960-03-15", "1998-01-01", "1998-03-31"}, recorded, iso, labels,
                           chart);
    }
    const QImage& image = m_area->image();
    const qreal ratio = image.devicePixelRatio();
    std::array<int, Cycles.size()> markers{};
    for (const Call& call : recorded.calls) {
        if (call.kind != Call::Marker)
            continue;
        const auto* const cycle = std::find_if(
            Cycles.begin(), Cycles.end(), [&](const Cycle& c) { return c.colour == call.inside; });
        QVERIFY(cycle != Cycles.end());
        QCOMPARE(call.shape, cycle->marker);
        ++markers[static_cast<std::size_t>(cycle - Cycles.begin())];
        const MarkerPixels pixels = markerPixels(call.shape);
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (pixels[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#')
                    continue;
                const int x = static_cast<int>(call.x1) - MarkerRadius + c;
                const int y = static_cast<int>(call.y1) - MarkerRadius + r;
                const QPoint device(static_cast<int>((x + 0.5) * ratio),
                                    static_cast<int>((y + 0.5) * ratio));
                if (!image.rect().contains(device))
                    continue; // a marker at the chart's edge is cut off there
                const QColor seen = image.pixelColor(device);
                QVERIFY2(contrastWithWhite(seen, vision) >= 3,
                         qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                        .arg(nameOf(*cycle))
                                        .arg(x)
                                        .arg(y)
                                        .arg(seen.name())));
            }
        }
    }
    for (const int count : markers)
        QVERIFY(count >= 5);
}

void ChartAreaTest::curvesShowTheirRimsInGreyscale_data() {
    QTest::addColumn<QString>("end");
    // A month's rows are steep, three months' as in the window, half a year's flat near the
    // centre, a row's piece of line up to 18 pixels long.
    QTest::newRow("a month") << "1998-01-31";
    QTest::newRow("three months") << "1998-03-31";
    QTest::newRow("half a year") << "1998-06-30";
}

// In greyscale the curves differ by their rims alone. Walking each curve a pixel at a time, every
// 20 rows of it that stand apart from the rest (ten rows or more in one stretch, clear of the other
// curves, the markers, the centre line and the chart's edges) show its own rim's pattern, which no
// other pattern shows: so a reader can follow each curve between its markers and its crossings.
void ChartAreaTest::curvesShowTheirRimsInGreyscale() {
    QFETCH(QString, end);
    const DateBoxes boxes{"1960-03-15", "1998-01-01", end.toStdString()};
    IsoDateText iso;
    RecordingSurface recorded(269, 359);
    drawChartFromBoxes(boxes, recorded, iso, m_labels, m_chart);
    {
        ChartArea::Drawing drawing(*m_area);
        drawChartFromBoxes(boxes, drawing, iso, m_labels, m_chart);
    }
    const QImage& image = m_area->image();

    Walks walks;
    for (std::size_t i = 0; i < Cycles.size(); ++i)
        walks[i] = walkCurve(recorded, Cycles[i], image);
    const Crowding crowding(walks, recorded);

    for (std::size_t i = 0; i < Cycles.size(); ++i) {
        const std::vector<LineSample>& walk = walks[i];
        const auto apart = [&](const LineSample& s) { return crowding.apart(i, s); };
        int judged = 0;
        for (int top = 0; top + RimWindow <= 359; ++top) {
            const auto [from, to] = judgedStretch(walk, top, apart);
            if (from == to)
                continue;
            ++judged;
            QString seen;
            for (std::size_t k = from; k < to; ++k)
                seen += walk[k].rimmed ? '#' : '-';
            QVERIFY2(showsPattern(Cycles[i].rim, longestRuns(walk, from, to)),
                     qPrintable(QStringLiteral("%1, rows %2 to %3: %4")
                                    .arg(nameOf(Cycles[i]))
                                    .arg(walk[from].y)
                                    .arg(walk[to - 1].y)
                                    .arg(seen)));
        }
        // Every curve stands apart for long stretches of these charts; a change that hid them all
        // would leave nothing judged.
        QVERIFY2(judged > 30,
                 qPrintable(QStringLiteral("%1: %2").arg(nameOf(Cycles[i])).arg(judged)));
    }
}

// The legend draws each curve's piece through the chart's own drawing: the same marker, outlined
// in the same shade, so a name is matched to its curve by shape.
void ChartAreaTest::legendShowsEachCurvesMarker() {
    for (const Cycle& cycle : Cycles) {
        LegendLabel label(nameOf(cycle), cycle, nullptr);
        label.resize(120, 20);
        const QImage shown = label.grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QRect stroke = label.strokeRect();
        const QPoint centre(stroke.left() + stroke.width() / 2, stroke.top() + stroke.height() / 2);
        const MarkerPixels pixels = markerPixels(cycle.marker);
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const char kind = pixels[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (kind == '.')
                    continue;
                const QPoint at(centre.x() - MarkerRadius + c, centre.y() - MarkerRadius + r);
                const QColor seen = shown.pixelColor(static_cast<int>((at.x() + 0.5) * ratio),
                                                     static_cast<int>((at.y() + 0.5) * ratio));
                QCOMPARE(seen, toQColor(kind == '#' ? cycle.shade : cycle.colour));
            }
        }
    }
}

// The legend's pieces of curve carry their curves' rims, so that in greyscale, beside the
// marker, each name's piece differs from the others as its curve does: read along the rows above
// and below the stroke, on the columns the marker leaves free.
void ChartAreaTest::legendShowsEachCurvesRimInGreyscale() {
    QStringList seen;
    for (const Cycle& cycle : Cycles) {
        LegendLabel label(nameOf(cycle), cycle, nullptr);
        label.resize(120, 20);
        const QImage shown = label.grab().toImage();
        const QRect stroke = label.strokeRect();
        const int middle = stroke.top() + stroke.height() / 2;
        const int centre = stroke.left() + stroke.width() / 2;
        const double rimBelow = 0.6 * luminance(toQColor(cycle.colour), Vision::Greyscale);
        QString rim;
        for (int x = stroke.left(); x <= stroke.right(); ++x) {
            if (std::abs(x - centre) <= MarkerRadius + 1) {
                rim += '|';
                continue;
            }
            const bool dark =
                greyAt(shown, x, middle - 1) < rimBelow || greyAt(shown, x, middle + 1) < rimBelow;
            rim += dark ? '#' : '-';
        }
        QVERIFY2(rim.contains('#'), qPrintable(nameOf(cycle) + ": " + rim));
        if (cycle.rim == chart::RimPattern::Solid)
            QVERIFY2(!rim.contains('-'), qPrintable(nameOf(cycle) + ": " + rim));
        QVERIFY2(!seen.contains(rim), qPrintable(nameOf(cycle) + ": " + rim));
        seen << rim;
    }
}

void ChartAreaTest::focusIsPaintedOverTheDrawingNotIntoIt() {
    drawIdes();
    m_area->setReadout([](double y) { return QString::number(y); });
    setChart();
    // Alone in its window, the area took the focus when the window was shown.
    m_area->clearFocus();
    const QImage drawing = m_area->image();
    const QImage unfocused = m_area->grab().toImage();

    m_area->setFocus();
    QTest::keyClick(m_area, Qt::Key_PageDown);
    QVERIFY(m_area->hasFocus());
    const QImage focused = m_area->grab().toImage();
    QCOMPARE(m_area->image(), drawing);

    // What the focus adds is all in its own colour: a frame on the drawing's edge rows and
    // columns, and a tick at each end of the readout row, which leaves the row's middle alone.
    const QColor focus = QColor::fromRgb(ChartArea::FocusColour);
    const qreal ratio = focused.devicePixelRatio();
    const auto at = [&](const QImage& image, int x, int y) {
        return image.pixelColor(static_cast<int>((ChartArea::Border + x + 0.5) * ratio),
                                static_cast<int>((ChartArea::Border + y + 0.5) * ratio));
    };
    for (const QPoint p : {QPoint(0, 200), QPoint(268, 200), QPoint(100, 0), QPoint(100, 358),
                           QPoint(3, 30), QPoint(265, 30)})
        QCOMPARE(at(focused, p.x(), p.y()), focus);
    for (const QPoint p : {QPoint(134, 30), QPoint(60, 30), QPoint(200, 31)})
        QCOMPARE(at(focused, p.x(), p.y()), at(unfocused, p.x(), p.y()));
    int added = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixelColor(x, y) != unfocused.pixelColor(x, y)) {
                QCOMPARE(focused.pixelColor(x, y), focus);
                ++added;
            }
        }
    }
    QVERIFY(added > 0);

    m_area->clearFocus();
    QCOMPARE(m_area->grab().toImage(), unfocused);
}

namespace {

double luminance(QColor colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(static_cast<double>(colour.redF())) +
           0.7152 * linear(static_cast<double>(colour.greenF())) +
           0.0722 * linear(static_cast<double>(colour.blueF()));
}

} // namespace

// Today's mark is dashes across its row, in a colour of its own, over the drawing: the rows
// around it and the image itself stay as drawn, and the curves show through the gaps.
void ChartAreaTest::todayIsMarkedOverTheDrawing() {
    const QColor today = QColor::fromRgb(toolkit::chartMarks::TodayColour);
    QVERIFY((luminance(Qt::white) + 0.05) / (luminance(today) + 0.05) >= 3);
    for (const QColor other : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue),
                               QColor(Qt::black), QColor::fromRgb(ChartArea::FocusColour)})
        QVERIFY(today != other);

    drawIdes();
    setChart();
    m_area->clearFocus();
    const QImage drawing = m_area->image();
    const QImage plain = m_area->grab().toImage();
    const int row = 45;
    m_area->setToday(m_chart.dayAt(row));
    QCOMPARE(m_area->todayRow(), row);
    const QImage marked = m_area->grab().toImage();
    QCOMPARE(m_area->image(), drawing);

    const qreal ratio = marked.devicePixelRatio();
    const auto at = [&](const QImage& image, int x, int y) {
        return image.pixelColor(static_cast<int>((ChartArea::Border + x + 0.5) * ratio),
                                static_cast<int>((ChartArea::Border + y + 0.5) * ratio));
    };
    // The caption stands above the line at its right end, on white of its own, in the mark's
    // colour.
    const QRect caption = toolkit::chartMarks::todayCaptionRect(
        QRect(QPoint(0, 0), m_area->insideSize()), row, m_area->font());
    QVERIFY(!caption.isEmpty());
    QCOMPARE(caption.bottom(), row - 1);
    QCOMPARE(caption.right(), m_area->insideSize().width() - 1);
    int captionInk = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x) {
            const QColor seen = at(marked, x, y);
            QVERIFY(seen == Qt::white || seen.red() > seen.blue());
            captionInk += seen == Qt::white ? 0 : 1;
        }
    }
    QVERIFY(captionInk > 10);
    int dashed = 0;
    int throughGaps = 0;
    for (int x = 0; x < m_area->insideSize().width(); ++x) {
        for (const int y : {row - 1, row + 1}) {
            if (!caption.contains(x, y))
                QCOMPARE(at(marked, x, y), at(plain, x, y));
        }
        if (at(marked, x, row) == today)
            ++dashed;
        else if (at(marked, x, row) == at(plain, x, row))
            ++throughGaps;
    }
    QCOMPARE(dashed + throughGaps, m_area->insideSize().width());
    QVERIFY(dashed > m_area->insideSize().width() / 2);
    QVERIFY(throughGaps > m_area->insideSize().width() / 5);

    m_area->setToday(std::nullopt);
    QCOMPARE(m_area->grab().toImage(), plain);
}

void ChartAreaTest::tReadsTodaysRow() {
    m_area->setReadout([](double y) { return QString::number(y); });
    setChart();
    m_area->setFocus();
    QSignalSpy read(m_area, &ChartArea::readoutMoved);
    QTest::keyClick(m_area, Qt::Key_T);
    QCOMPARE(read.count(), 0);

    // Today's row is the first that reads its day.
    m_area->setToday(m_area->cursor().chart().dayAt(199));
    QCOMPARE(m_area->todayRow(), 198);
    QTest::keyClick(m_area, Qt::Key_T);
    QCOMPARE(m_area->readoutRow(), 198);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().first().toDouble(), 198.0);
    QTest::keyClick(m_area, Qt::Key_Down);
    QTest::keyClick(m_area, Qt::Key_T);
    QCOMPARE(m_area->readoutRow(), 198);
}

void ChartAreaTest::menuOpens_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right button") << "right button";
    QTest::newRow("Menu key") << "Menu key";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

// Each way opens one menu of the four actions, with the shortcuts shown; from the keyboard it
// opens at the row the keys read, by the pointer where it was clicked.
void ChartAreaTest::menuOpens() {
    QFETCH(QString, how);
    drawIdes();
    m_area->setReadout([](double y) { return QString::number(y); });
    setChart();
    m_area->setChartActionsEnabled(true);
    addWindowsOwn();
    m_area->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(m_area, Qt::Key_PageDown);
    const int row = m_area->readoutRow();

    QMenu* menu = openedMenu(how);
    QVERIFY(menu);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("--")
                                        : action->text().remove(QLatin1Char('&')) +
                                              QLatin1Char('|') + action->shortcut().toString());
    }
    QCOMPARE(texts, (QStringList{"Copy|Ctrl+C", "Save As…|Ctrl+S", "Print…|Ctrl+P", "--",
                                 "Window's own|", "--", "Window's second|",
                                 "Window's third|"}));
    for (const QAction* action : menu->actions())
        QVERIFY(action->isEnabled());
    const QPoint expected = how == "right button" ? QPoint(100, 50) : QPoint(-1, row + 1);
    const QPoint opened = m_area->mapFromGlobal(menu->pos());
    QCOMPARE(opened.y(), expected.y());
    if (expected.x() >= 0)
        QCOMPARE(opened.x(), expected.x());
    menu->close();
    // Opened once: no second menu stands behind the first.
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
}

void ChartAreaTest::menuAndShortcutsAskTheWindow_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("request");
    const QByteArray copy = SIGNAL(copyRequested());
    const QByteArray save = SIGNAL(saveRequested());
    const QByteArray print = SIGNAL(printRequested());
    QTest::newRow("Ctrl+C") << QKeySequence(QStringLiteral("Ctrl+C")) << -1 << copy;
    QTest::newRow("Ctrl+S") << QKeySequence(QStringLiteral("Ctrl+S")) << -1 << save;
    QTest::newRow("Ctrl+P") << QKeySequence(QStringLiteral("Ctrl+P")) << -1 << print;
    QTest::newRow("menu Copy") << QKeySequence() << 0 << copy;
    QTest::newRow("menu Save As") << QKeySequence() << 1 << save;
    QTest::newRow("menu Print") << QKeySequence() << 2 << print;
    // The window's own, past the separator.
    QTest::newRow("menu Window's own") << QKeySequence() << 3 << QByteArray("own");
}

// A shortcut, or an item chosen in the menu with the keys, asks once and asks nothing else.
void ChartAreaTest::menuAndShortcutsAskTheWindow() {
    QFETCH(QKeySequence, keys);
    QFETCH(int, item);
    QFETCH(QByteArray, request);
    drawIdes();
    m_area->setReadout([](double y) { return QString::number(y); });
    setChart();
    m_area->setChartActionsEnabled(true);
    const auto [own, second, third] = addWindowsOwn();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* signal :
         {SIGNAL(copyRequested()), SIGNAL(saveRequested()), SIGNAL(printRequested())})
        spies.push_back(std::make_unique<QSignalSpy>(m_area, signal));
    QSignalSpy ownTriggered(own, &QAction::triggered);
    QSignalSpy othersTriggered(second, &QAction::triggered);
    connect(third, &QAction::triggered, second, &QAction::triggered);

    if (item < 0) {
        m_area->setFocus();
        QTest::keySequence(m_area->windowHandle(), keys);
    } else {
        QMenu* menu = openedMenu("Shift+F10");
        QVERIFY(menu);
        for (int i = 0; i <= item; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    }
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), spy->signal() == request.mid(1) ? 1 : 0);
    QCOMPARE(ownTriggered.count(), request == "own" ? 1 : 0);
    QCOMPARE(othersTriggered.count(), 0);
}

// Nothing to copy, save or print before a chart: the menu shows them off and the shortcuts do
// nothing; the window's own commands stay as the window sets them.
void ChartAreaTest::withoutAChartOnlyTheWindowsOwnAreOffered() {
    const auto [own, second, third] = addWindowsOwn();
    second->setEnabled(false);
    QSignalSpy copied(m_area, &ChartArea::copyRequested);
    QSignalSpy saved(m_area, &ChartArea::saveRequested);
    QSignalSpy printed(m_area, &ChartArea::printRequested);
    m_area->setFocus();
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_S, Qt::Key_P})
        QTest::keyClick(m_area->windowHandle(), key, Qt::ControlModifier);
    QCOMPARE(copied.count() + saved.count() + printed.count(), 0);

    QMenu* menu = openedMenu("Menu key");
    QVERIFY(menu);
    QList<bool> enabled;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            enabled << action->isEnabled();
    }
    QCOMPARE(enabled, (QList<bool>{false, false, false, true, false, true}));
    menu->close();
}

QTEST_MAIN(ChartAreaTest)
#include "chart_area_test.moc"
