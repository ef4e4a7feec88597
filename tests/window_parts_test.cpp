// The parts the window hands its work to, each on its own: today and its midnight, the chart's
// description, and copying, saving and printing.
#include "app/window/chart_description.h"
#include "app/window/copy_save_print.h"
#include "app/window/today_watch.h"
#include "chart/chart_model.h"
#include "toolkit/locale_date_text.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <optional>

using app::chartDescription;
using app::ChartPicture;
using app::CopySavePrint;
using app::DescribedChart;
using app::TodayWatch;
using toolkit::LocaleDateText;

namespace {

chart::DateValue day(int year, int month, int dayOfMonth) {
    return LocaleDateText::dayOf(QDate(year, month, dayOfMonth));
}

chart::ChartDates spring1998() {
    return {day(1960, 3, 15), day(1998, 1, 1), day(1998, 3, 31)};
}

} // namespace

class WindowPartsTest final : public QObject {
    Q_OBJECT

private slots:
    void todayIsWatchedWhileAsked();
    void aDayMissedAsleepIsLookedFor();
    void midnightLooksAgain();
    void descriptionSaysWhatIsKnown_data();
    void descriptionSaysWhatIsKnown();
    void nothingIsTakenWithoutAChart();
    void copyPutsThePictureAndTheTable();

private:
    QDateTime m_now;
};

// While watching, the next look is at the next midnight, never sooner than a millisecond nor
// later than a day and two hours; without, no look is planned at all.
void WindowPartsTest::todayIsWatchedWhileAsked() {
    QObject owner;
    TodayWatch watch(&owner);
    QSignalSpy looked(&watch, &TodayWatch::looked);
    auto* midnight = watch.findChild<QTimer*>(QStringLiteral("midnight"));
    QVERIFY(midnight);
    m_now = QDateTime(QDate(1998, 2, 14), QTime(18, 0));
    watch.setClock([this] { return m_now; });
    QCOMPARE(looked.count(), 1);
    QCOMPARE(looked.last().at(0).toDate(), QDate(1998, 2, 14));
    QVERIFY(!midnight->isActive());

    watch.look(true);
    QCOMPARE(watch.today(), QDate(1998, 2, 14));
    QVERIFY(midnight->isActive());
    QVERIFY(std::abs(midnight->remainingTime() - 6 * 3600 * 1000) < 5000);

    m_now = QDateTime(QDate(1998, 2, 14), QTime(23, 59, 59, 999));
    watch.look(true);
    QVERIFY(midnight->isActive());
    QVERIFY(midnight->remainingTime() <= 1);

    watch.look(false);
    QVERIFY(!midnight->isActive());
    QCOMPARE(looked.count(), 4);
}

// A timer counts no time asleep: the window asks again when shown, and only a new day while a
// chart is watched is looked at.
void WindowPartsTest::aDayMissedAsleepIsLookedFor() {
    QObject owner;
    TodayWatch watch(&owner);
    m_now = QDateTime(QDate(1998, 2, 14), QTime(22, 0));
    watch.setClock([this] { return m_now; });
    QSignalSpy looked(&watch, &TodayWatch::looked);

    watch.lookIfDayChanged();
    QCOMPARE(looked.count(), 0);
    m_now = m_now.addDays(1);
    watch.lookIfDayChanged();
    QCOMPARE(looked.count(), 0); // not watching: no chart to mark today on

    watch.look(true);
    QCOMPARE(looked.count(), 1);
    watch.lookIfDayChanged();
    QCOMPARE(looked.count(), 1);
    m_now = m_now.addDays(2);
    watch.lookIfDayChanged();
    QCOMPARE(looked.count(), 2);
    QCOMPARE(watch.today(), QDate(1998, 2, 17));
}

// At midnight the watch looks again by itself, sees the new day and plans the next midnight.
void WindowPartsTest::midnightLooksAgain() {
    QObject owner;
    TodayWatch watch(&owner);
    m_now = QDateTime(QDate(1998, 2, 14), QTime(23, 59, 59, 950));
    watch.setClock([this] { return m_now; });
    QSignalSpy looked(&watch, &TodayWatch::looked);
    watch.look(true);
    m_now = QDateTime(QDate(1998, 2, 15), QTime(0, 0, 0, 1));
    QVERIFY(looked.wait(2000));
    QCOMPARE(looked.last().at(0).toDate(), QDate(1998, 2, 15));
    auto* midnight = watch.findChild<QTimer*>(QStringLiteral("midnight"));
    QVERIFY(std::abs(midnight->remainingTime() - 24 * 3600 * 1000) < 5000);
}

void WindowPartsTest::descriptionSaysWhatIsKnown_data() {
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("person");
    QTest::addColumn<bool>("today");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    const QString keys = QStringLiteral("Home and End the first and last row");
    QTest::newRow("no chart") << false << QString() << false << QStringList{keys, "Listen."}
                              << QStringList{"Drawn", "today"};
    QTest::newRow("a chart") << true << QString() << false
                             << QStringList{keys, "Drawn from 1/1/1998 to 3/31/1998."}
                             << QStringList{"Drawn for", "today"};
    QTest::newRow("a person's chart with today")
        << true << "Ann Lee" << true
        << QStringList{"Drawn for \u2068Ann Lee\u2069. Drawn from 1/1/1998 to 3/31/1998.",
                       "A dashed line marks today, 2/14/1998; T reads its row. Listen."}
        << QStringList{};
}

// Each sentence stands only while what it says is so, in the order a listener needs them: what
// the chart is, how to read it, whose it is, its span, today, and then how to hear it.
void WindowPartsTest::descriptionSaysWhatIsKnown() {
    QFETCH(bool, drawn);
    QFETCH(QString, person);
    QFETCH(bool, today);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    const LocaleDateText dates(QLocale(QStringLiteral("en_US")));
    const chart::ChartModel model = drawn ? chart::ChartModel(spring1998(), 300)
                                          : chart::ChartModel();
    const QString description = chartDescription(
        {model, dates, person.isEmpty() ? std::nullopt : std::make_optional(person),
         today ? std::make_optional(day(1998, 2, 14)) : std::nullopt, QStringLiteral("Listen.")});
    QVERIFY(description.startsWith(QStringLiteral("The physical (red), emotional (green)")));
    QVERIFY(description.endsWith(QStringLiteral(" Listen.")));
    for (const QString& text : said)
        QVERIFY2(description.contains(text), qPrintable(description));
    for (const QString& text : unsaid)
        QVERIFY2(!description.contains(text), qPrintable(description));
}

// Before a chart, the clipboard keeps what it had and no dialog opens: a dialog would stand open
// over this test until it timed out.
void WindowPartsTest::nothingIsTakenWithoutAChart() {
    QWidget window;
    CopySavePrint takeAway(window, [] { return std::optional<ChartPicture>(); });
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    takeAway.copy();
    takeAway.saveAs();
    takeAway.print();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(!QApplication::activeModalWidget());
}

// The clipboard gets the picture as a PNG and as an image, and the days as a table of tabs.
void WindowPartsTest::copyPutsThePictureAndTheTable() {
    QWidget window;
    const LocaleDateText dates(QLocale(QStringLiteral("en_US")));
    CopySavePrint takeAway(window, [&dates] {
        return std::make_optional<ChartPicture>(spring1998(), dates, QSize(360, 240),
                                                QGuiApplication::font());
    });
    takeAway.copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY(copied->hasImage());
    QVERIFY(copied->data(QStringLiteral("image/png")).startsWith("\x89PNG"));
    const QStringList lines = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 90); // a heading, then a line a day from 1 January to 31 March
    QVERIFY(lines[1].startsWith(QStringLiteral("1/1/1998\t")));
    QVERIFY(lines.last().startsWith(QStringLiteral("3/31/1998\t")));
}

QTEST_MAIN(WindowPartsTest)
#include "window_parts_test.moc"
