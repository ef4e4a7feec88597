// The sound output's module and when it loads, in process: not before the window's first paint,
// then in the background with no play asked for; a play finds it loaded and, with no sound server,
// plays nothing. The module is found where the build puts it, and the sound server is one that
// is not there.
#include "app/sound/chart_player.h"

#include <QFile>
#include <QTest>
#include <QWidget>

using app::ChartPlayer;

namespace {

bool multimediaMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

} // namespace

class ChartPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void soundModuleLoadsInTheBackgroundAfterTheFirstPaint();
};

void ChartPlayerTest::soundModuleLoadsInTheBackgroundAfterTheFirstPaint() {
    ChartPlayer player;
    QWidget window;
    window.resize(200, 100);
    player.loadOnceShown(window);
    QTest::qWait(300);
    QVERIFY(!multimediaMapped());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor([] { return multimediaMapped(); }, 10000));

    // 15 March 1960, the first quarter of 1998, from its start.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!player.play(21990, 35796, 35885, 35796));
        QVERIFY(!player.isPlaying());
    }
}

QTEST_MAIN(ChartPlayerTest)
#include "chart_player_test.moc"
