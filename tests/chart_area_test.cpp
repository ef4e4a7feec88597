#include "chart/chart_drawing.h"
#include "chart/cycle.h"
#include "toolkit/chart_area.h"
#include "toolkit/locale_date_text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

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
    void keysMoveTheReadoutRow_data();
    void keysMoveTheReadoutRow();
    void keysDoNothingWithoutAChart();
    void pointerReadsTheRowUnderItWithinTheDrawing_data();
    void pointerReadsTheRowUnderItWithinTheDrawing();
    void pointsTakeTheNearestPixel();
    void focusIsPaintedOverTheDrawingNotIntoIt();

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
        Calculate_Click({"3/15/1960", "1/1/1998", "3/31/1998"}, drawing, m_dates, m_labels,
                        m_state);
    }

    ChartArea* m_area = nullptr;
    LocaleDateText m_dates{QLocale("en_US")};
    DateLabels m_labels;
    ChartState m_state;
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
        drawing.line(10, 20, 200, 20, colours::Red);
        drawing.plot(50, 50, colours::Blue);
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
            missed += shown.pixelColor(x, y) == unpainted;
    }
    QCOMPARE(missed, 0);
}

void ChartAreaTest::keysMoveTheReadoutRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // 359 rows: a page is a twelfth of them, 30 rows, one date label's interval.
    QTest::newRow("Down") << 100 << int(Qt::Key_Down) << 101;
    QTest::newRow("Up") << 100 << int(Qt::Key_Up) << 99;
    QTest::newRow("Page Down") << 100 << int(Qt::Key_PageDown) << 130;
    QTest::newRow("Page Up") << 100 << int(Qt::Key_PageUp) << 70;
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

void ChartAreaTest::keysDoNothingWithoutAChart() {
    m_area->setReadout([](double) { return std::optional<QString>(); });
    m_area->setFocus();
    QSignalSpy read(m_area, &ChartArea::readoutMoved);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home})
        QTest::keyClick(m_area, key);
    QCOMPARE(read.count(), 0);
    QCOMPARE(m_area->readoutRow(), 0);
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
            drawing.plot(static_cast<float>(p.x()), static_cast<float>(p.y()), colours::Blue);
    }
    for (const QPointF p : points) {
        const QPoint nearest(static_cast<int>(std::lround(p.x())),
                             static_cast<int>(std::lround(p.y())));
        QCOMPARE(pixel(nearest.x(), nearest.y()), QColor(Qt::blue));
    }
}

void ChartAreaTest::focusIsPaintedOverTheDrawingNotIntoIt() {
    drawIdes();
    m_area->setReadout([](double y) { return QString::number(y); });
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

QTEST_MAIN(ChartAreaTest)
#include "chart_area_test.moc"
