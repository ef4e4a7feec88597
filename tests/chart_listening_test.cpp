#include "app/window/form1.h"
#include "toolkit/chart_area.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using app::Form1;
using toolkit::ChartArea;

// The days that matter and the sound's keys in process, where the sound module is not beside the
// test program: the program finds no sound output to play through.
class ChartListeningTest : public QObject {
    Q_OBJECT

private slots:
    void keysWaitForAChartAndSayOnceThatThereIsNoSound();

private:
    template <typename T> T* child(Form1& form, const char* name) {
        auto* widget = form.findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
};

void ChartListeningTest::keysWaitForAChartAndSayOnceThatThereIsNoSound() {
    Form1 form(QLocale("en_US"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* graph = child<ChartArea>(form, "Graph");
    auto* where = child<QLabel>(form, "Where");
    graph->setFocus(Qt::TabFocusReason);
    const QString noSound = QStringLiteral("No sound: there is no sound output to play it through.");

    // Before any chart N and Space do nothing.
    where->setText(QStringLiteral("kept"));
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_Space, Qt::Key_Plus})
        QTest::keyClick(graph, key);
    QTest::keyClick(graph, Qt::Key_N, Qt::ShiftModifier);
    QCOMPARE(where->text(), QStringLiteral("kept"));
    QVERIFY(!graph->accessibleDescription().contains(noSound));

    child<QLineEdit>(form, "Bday")->setText(QStringLiteral("3/15/1960"));
    child<QLineEdit>(form, "Sday")->setText(QStringLiteral("1/1/1998"));
    child<QLineEdit>(form, "Eday")->setText(QStringLiteral("3/31/1998"));
    QTest::keyClick(graph, Qt::Key_Return);
    QTest::keyClick(graph, Qt::Key_Home);
    // The start's own day is a high: its score is the highest around the peak.
    QVERIFY(graph->accessibleDescription().contains(
        QStringLiteral("Physical: highs 4, the first on 1/1/1998")));

    // N reaches a row where something happens; the status line keeps the readout alone.
    QTest::keyClick(graph, Qt::Key_N);
    const int first = graph->readoutRow();
    QVERIFY(first > 0);
    QCOMPARE(graph->rowName(first), where->text() + QStringLiteral(" — cognitive critical day"));
    QTest::keyClick(graph, Qt::Key_N);
    QVERIFY(graph->readoutRow() > first);
    QTest::keyClick(graph, Qt::Key_N, Qt::ShiftModifier);
    QCOMPARE(graph->readoutRow(), first);
    QCOMPARE(graph->rowName(first - 1), graph->readout(first - 1).value());

    // Space finds nothing to play through: said once, whatever the number of tries; the
    // readout stays.
    const QString before = where->text();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(graph, Qt::Key_Space);
    QCOMPARE(graph->accessibleDescription().count(noSound), 1);
    QCOMPARE(where->text(), before);

    // A Calculate that draws nothing takes the days that matter with the chart.
    child<QLineEdit>(form, "Eday")->setText(QStringLiteral("not a date"));
    graph->setFocus(Qt::TabFocusReason);
    QTest::keyClick(graph, Qt::Key_Return);
    QVERIFY(!graph->accessibleDescription().contains(QStringLiteral("Physical: highs")));
    graph->setFocus(Qt::TabFocusReason);
    where->setText(QStringLiteral("kept"));
    QTest::keyClick(graph, Qt::Key_N);
    QCOMPARE(where->text(), QStringLiteral("kept"));
}

QTEST_MAIN(ChartListeningTest)
#include "chart_listening_test.moc"
