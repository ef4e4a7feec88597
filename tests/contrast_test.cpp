/*
 * Tests the toolkit's colour contrast functions: the ratio of two colours, a mark colour moved
 * until it stands out from its grounds, and the ink laid on a mark. The ratio is checked against
 * fixed figures; the mark test then uses that same function to judge what standingOut returns, so
 * a fault in contrastRatio can show in both. A slot ending in _data fills the rows for the slot of
 * the same name.
 */
#include "toolkit/contrast.h"

#include <QTest>

using toolkit::contrastRatio;
using toolkit::inkOn;
using toolkit::MarkContrast;
using toolkit::standingOut;

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void ratiosAsWcagGivesThem_data();
    void ratiosAsWcagGivesThem();
    void markKeepsItsHueAndComesNoFurtherThanItMust_data();
    void markKeepsItsHueAndComesNoFurtherThanItMust();
    void noLightnessWillDo();
    void inkOnAMark();
};

void ContrastTest::ratiosAsWcagGivesThem_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("alike") << QColor(0x32, 0x32, 0x32) << QColor(0x32, 0x32, 0x32) << 1.0;
    QTest::newRow("pure green on white") << QColor(0, 255, 0) << QColor(Qt::white) << 1.37;
    QTest::newRow("error red on a dark window")
        << QColor(0xC0, 0, 0) << QColor(0x32, 0x32, 0x32) << 1.98;
    QTest::newRow("error red on white") << QColor(0xC0, 0, 0) << QColor(Qt::white) << 6.48;
}

void ContrastTest::ratiosAsWcagGivesThem() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Compares whole hundredths, since the table gives two decimals: 6.48 becomes 648.
    QCOMPARE(qRound(contrastRatio(a, b) * 100), qRound(ratio * 100));
}

void ContrastTest::markKeepsItsHueAndComesNoFurtherThanItMust_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QList<QColor>>("grounds");
    QTest::addColumn<bool>("kept");
    const QColor red(0xC0, 0, 0);
    QTest::newRow("red on a light window") << red << QList<QColor>{Qt::white, 0xEFEFEF} << true;
    // The ratio table gives this red 1.98 on 0x323232, so it can't be kept there.
    QTest::newRow("red on a dark window") << red << QList<QColor>{0x323232, 0x242424} << false;
    QTest::newRow("light text on the white chart")
        << QColor(0xF0, 0xF0, 0xF0) << QList<QColor>{Qt::white} << false;
    QTest::newRow("deep blue on a dark box")
        << QColor(0x1C, 0x3A, 0x66) << QList<QColor>{0x242424, 0x323232} << false;
    QTest::newRow("black on grey, darker than the 3 : 1 grey")
        << QColor(Qt::black) << QList<QColor>{0x595959} << false;
}

// Unchanged where it stands out already; otherwise of the same hue, standing out from every
// ground, and one step of lightness nearer the preferred colour would not.
void ContrastTest::markKeepsItsHueAndComesNoFurtherThanItMust() {
    QFETCH(QColor, preferred);
    QFETCH(QList<QColor>, grounds);
    QFETCH(bool, kept);
    const auto least = [&](const QColor& colour) {
        double result = 21;
        for (const QColor& ground : grounds)
            result = std::min(result, contrastRatio(colour, ground));
        return result;
    };
    // The grounds are spelled out as braced lists, so a row must hold one or two; least would
    // measure a third, but standingOut would not get it.
    const QColor mark = grounds.size() == 1 ? standingOut(preferred, {grounds[0]})
                                            : standingOut(preferred, {grounds[0], grounds[1]});
    QCOMPARE(mark == preferred, kept);
    QVERIFY2(least(mark) >= MarkContrast, qPrintable(mark.name()));
    if (kept)
        return;
    QCOMPARE(mark.toHsl().hslHue(), preferred.toHsl().hslHue());
    const int lightness = mark.toHsl().lightness();
    // Steps back toward the preferred lightness: one darker if the mark was lightened, one lighter
    // if it was darkened.
    const int nearer = lightness + (lightness > preferred.toHsl().lightness() ? -1 : 1);
    const QColor hsl = preferred.toHsl();
    QVERIFY(least(QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), nearer)) < MarkContrast);
}

// A mid grey beside a light and a dark ground leaves no colour at 3 : 1 from all three: black or
// white, whichever stands out more.
void ContrastTest::noLightnessWillDo() {
    const QColor grey(0x77, 0x77, 0x77);
    // Black wins narrowly: its lowest ratio is about 1.29, on 0x202020, while white has 1 on the
    // white ground.
    QCOMPARE(standingOut(grey, {grey, QColor(Qt::white), QColor(0x20, 0x20, 0x20)}),
             QColor(Qt::black));
    QCOMPARE(standingOut(grey, {grey, QColor(Qt::black), QColor(0xE0, 0xE0, 0xE0)}),
             QColor(Qt::white));
}

void ContrastTest::inkOnAMark() {
    QCOMPARE(inkOn(QColor(0xC0, 0, 0)), QColor(Qt::white));
    // The choice flips between the two reds: on 0xC0 white has about 6.48 and black 3.24, on 0xF6
    // white about 4.27 and black 4.92.
    QCOMPARE(inkOn(QColor(0xF6, 0, 0)), QColor(Qt::black));
    QCOMPARE(inkOn(QColor(Qt::yellow)), QColor(Qt::black));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
