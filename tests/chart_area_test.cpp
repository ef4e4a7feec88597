#include "chart/chart_drawing.h"
#include "chart/cycle.h"
#include "toolkit/chart_area.h"
#include "toolkit/locale_date_text.h"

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

QTEST_MAIN(ChartAreaTest)
#include "chart_area_test.moc"
