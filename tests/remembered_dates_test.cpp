/*
 * Opens real Form1 windows, types dates into their boxes, and checks both the settings file that
 * results and what a second window reads back from it. Every test works in its own temporary
 * folder, named in XDG_CONFIG_HOME before any window is made. A restart is simply one window
 * destroyed and another started in the same process. The tests then compare the boxes, the status
 * label, the chart's state and the raw bytes on the disk. Tests that change modes or mount a file
 * system rely on the cleanup to undo it before the folder is deleted.
 */
#include "app/store/remembered_dates.h"
#include "app/window/date_box.h"
#include "app/window/form1.h"
#include "toolkit/chart_area.h"
#include "toolkit/locale_date_text.h"
#include "file_system.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using app::Form1;
using app::RememberedDates;
using chart::ChartState;
using chart::DateValue;
using toolkit::ChartArea;
using toolkit::LocaleDateText;

namespace {

// WriteOnly truncates, so the file then holds these bytes alone. It is flushed and closed on
// return, so a window started next reads all of it. A failed write() gives -1, which equals no
// size.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// known contents fails in both cases.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The dates of the last chart, kept in a private configuration folder ($XDG_CONFIG_HOME) across
// restarts of the window, forgotten on request, and never trusted when the file is not as the
// program writes it.
class RememberedDatesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: init() and cleanup() run around each test function and
    // again around each of its data rows, and a slot ending in _data fills the table for its
    // namesake.
    void init();
    void cleanup();
    void isoTextsRoundTrip_data();
    void isoTextsRoundTrip();
    void onlyIsoTextsRead_data();
    void onlyIsoTextsRead();
    void datesComeBackAfterARestart_data();
    void datesComeBackAfterARestart();
    void forgetLeavesNoTrace();
    void forgetKeepsWhatElseTheFileHolds();
    void aWindowWithoutMemoryTouchesNoSettings();
    void untrustedFilesAreIgnoredAndReplaced_data();
    void untrustedFilesAreIgnoredAndReplaced();
    void aFailedWriteKeepsTheChart();
    void aFullDiskKeepsTheOldFileAndSaysSo();

private:
    // Spelled out here instead of asked of RememberedDates, so that a change of the folder or file
    // name shows up as a failure.
    QString settingsFile() const {
        return m_config->path() + QStringLiteral("/trivane/trivane.conf");
    }

    // The memory is attached before the window is shown, so the tests see it as a user would at a
    // start. The caller owns the window, and destroying it stands for quitting the program. A
    // window that is not exposed in time only brings a warning, and the test goes on.
    std::unique_ptr<Form1> start(const QLocale& locale = QLocale("en_US")) {
        auto form = std::make_unique<Form1>(locale);
        form->rememberDatesIn(RememberedDates::inUserConfiguration());
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("window not shown");
        return form;
    }

    // The label, the boxes and the actions are looked up by object name, so renaming one in the
    // form breaks these tests at run time, not when they are built.
    static QString status(Form1& form) {
        return form.findChild<QLabel*>(QStringLiteral("Where"))->text();
    }

    // The whole status line is compared, path included. Both texts go through one arg() call, so a
    // percent sign in the path is not taken for a placeholder.
    QString notKept(const QString& reason) const {
        return QStringLiteral("The dates could not be kept in %1: %2").arg(settingsFile(), reason);
    }

    static QString text(Form1& form, const char* box) {
        return form.findChild<QLineEdit*>(QLatin1String(box))->text();
    }

    // setText() replaces whatever the box held, hint or date, and the Return in the last box is
    // what draws the chart. The texts must be in the form's own locale.
    static void draw(Form1& form, const QString& birth, const QString& start, const QString& end) {
        form.findChild<QLineEdit*>(QStringLiteral("Bday"))->setText(birth);
        form.findChild<QLineEdit*>(QStringLiteral("Sday"))->setText(start);
        form.findChild<QLineEdit*>(QStringLiteral("Eday"))->setText(end);
        QTest::keyClick(form.findChild<QLineEdit*>(QStringLiteral("Eday")), Qt::Key_Return);
    }

    // Everything in the configuration folder, folders included.
    QStringList traces() const {
        // The configuration folder itself is not listed, so an empty list means that nothing is
        // left inside it. Links are listed but not followed.
        QStringList found;
        QDirIterator it(m_config->path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // The window as it opens with nothing remembered: the hints, and no chart.
    static void verifyFresh(Form1& form) {
        // The hint is the box's real text, not a placeholder, so text() sees it. By default a
        // failing check returns from this helper alone: the test is marked as failed, but its
        // caller carries on.
        for (const char* box : {"Bday", "Sday", "Eday"})
            QCOMPARE(text(form, box), QStringLiteral("mm/dd/yy"));
        QVERIFY(!form.chart().state().Drawn);
    }

    // Held by pointer so that init() can make a new folder for each run and cleanup() can choose
    // the moment it is deleted.
    std::unique_ptr<QTemporaryDir> m_config;
    QString m_mounted; ///< a file system the test mounted, unmounted after it
};

void RememberedDatesTest::init() {
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // The variable stays set after cleanup(), until the next init() points it at a new folder.
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void RememberedDatesTest::cleanup() {
    // Unmounting comes first: a folder with something mounted on it cannot be removed. This also
    // runs after a test that failed halfway.
    if (!m_mounted.isEmpty())
        QCOMPARE(QProcess::execute(QStringLiteral("umount"), {m_mounted}), 0);
    m_mounted.clear();
    // Modes a test took away come back, so that the folder can go.
    for (const QString& path : traces())
        ::chmod(QFile::encodeName(path).constData(), 0700);
    ::chmod(QFile::encodeName(m_config->path()).constData(), 0700);
    // Deletes the folder with its contents. This needs the modes given back above, since entries
    // can be removed only from a folder that is writable and searchable.
    m_config.reset();
}

void RememberedDatesTest::isoTextsRoundTrip_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("iso");
    // At midnight the text has no time part; any other time is written down to the second.
    QTest::newRow("a date") << QDate(1960, 3, 15) << QTime(0, 0) << "1960-03-15";
    QTest::newRow("a date and time")
        << QDate(1960, 3, 15) << QTime(13, 45, 7) << "1960-03-15T13:45:07";
    QTest::newRow("day 0") << QDate(1899, 12, 30) << QTime(0, 0) << "1899-12-30";
    // A negative whole day plus 0.25: the fraction counts forward from midnight even below zero.
    // Cutting the value towards zero to find its day would land on 30 December.
    QTest::newRow("before day 0") << QDate(1899, 12, 29) << QTime(6, 0) << "1899-12-29T06:00:00";
    QTest::newRow("the first year read") << QDate(100, 1, 1) << QTime(0, 0) << "0100-01-01";
    // Rounding this up by a second would reach the year 10000, whose five digits are not read
    // back.
    QTest::newRow("the last second read")
        << QDate(9999, 12, 31) << QTime(23, 59, 59) << "9999-12-31T23:59:59";
}

void RememberedDatesTest::isoTextsRoundTrip() {
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, iso);
    // A date is a count of days, and the time is the fraction of a day: 13:45:07 is 49507000 ms,
    // and divided by 86400000 that is about 0.573.
    const DateValue value = LocaleDateText::dayOf(date) + time.msecsSinceStartOfDay() / 86400000.0;
    QCOMPARE(RememberedDates::toIso(value), iso);
    const auto back = RememberedDates::fromIso(iso);
    QVERIFY(back.has_value());
    // The division need not come out exact in binary. The tolerance of 1e-9 day is about 0.09 ms,
    // far below the second that the text resolves.
    QVERIFY(std::abs(*back - value) < 1e-9);
}

void RememberedDatesTest::onlyIsoTextsRead_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("a locale's date") << "3/15/1960";
    QTest::newRow("one-digit month") << "1960-3-15";
    QTest::newRow("no such day") << "1960-02-30";
    // Qt's own ISO parser takes 24:00:00 as midnight of the next day, so Qt::ISODate alone would
    // not refuse this row.
    QTest::newRow("no such hour") << "1960-03-15T24:00:00";
    QTest::newRow("a space before the time") << "1960-03-15 13:45:00";
    QTest::newRow("no seconds") << "1960-03-15T13:45";
    QTest::newRow("a zone") << "1960-03-15T13:45:00Z";
    QTest::newRow("something after") << "1960-03-15x";
    // QChar::isDigit() accepts these characters too, so a check for digits has to mean ASCII ones.
    QTest::newRow("full-width digits") << QStringLiteral("１９６０-03-15");
    QTest::newRow("a five-digit year") << "19600-03-15";
    QTest::newRow("a word") << "yesterday";
}

void RememberedDatesTest::onlyIsoTextsRead() {
    QFETCH(QString, text);
    // Refusal has to be nullopt and not 0, because 0 is a real date, 30 December 1899.
    QCOMPARE(RememberedDates::fromIso(text), std::nullopt);
}

// Each list holds birth, start and end in that order. What is typed is always in en_US, the locale
// of the first window; what is shown is in the next window's.
void RememberedDatesTest::datesComeBackAfterARestart_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QLocale>("nextLocale");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("same locale") << QStringList{"3/15/1960", "1/1/1998", "3/31/1998"}
                                 << QStringList{"1960-03-15", "1998-01-01", "1998-03-31"}
                                 << QLocale("en_US")
                                 << QStringList{"3/15/1960", "1/1/1998", "3/31/1998"};
    // Stored in no locale's form, so that another locale reads them too.
    QTest::newRow("German next time")
        << QStringList{"3/15/1960 1:45 PM", "1/1/1998", "3/31/1998"}
        << QStringList{"1960-03-15T13:45:00", "1998-01-01", "1998-03-31"} << QLocale("de_DE")
        << QStringList{"15.03.1960 13:45:00", "01.01.1998", "31.03.1998"};
}

// Written as the chart is drawn, before the window goes: a crash afterwards would lose nothing.
void RememberedDatesTest::datesComeBackAfterARestart() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QLocale, nextLocale);
    QFETCH(QStringList, shown);
    {
        // The scope ends the first window before the second starts, so no state of the window
        // itself can carry the dates over.
        auto first = start();
        verifyFresh(*first);
        draw(*first, typed[0], typed[1], typed[2]);
        QVERIFY(first->chart().state().Drawn);
        QSettings written(settingsFile(), QSettings::IniFormat);
        QCOMPARE(written.value("LastChart/birth").toString(), stored[0]);
        QCOMPARE(written.value("LastChart/start").toString(), stored[1]);
        QCOMPARE(written.value("LastChart/end").toString(), stored[2]);
    }

    auto next = start(nextLocale);
    QCOMPARE(text(*next, "Bday"), shown[0]);
    QCOMPARE(text(*next, "Sday"), shown[1]);
    QCOMPARE(text(*next, "Eday"), shown[2]);
    // Filling the boxes is not enough: the chart has to be drawn again from the file, with the
    // stored birth in CurBDay and the stored start in Pixel0Day.
    const ChartState& state = next->chart().state();
    QVERIFY(state.Drawn);
    QCOMPARE(state.CurBDay, *RememberedDates::fromIso(stored[0]));
    QCOMPARE(state.Pixel0Day, *RememberedDates::fromIso(stored[1]));
    QVERIFY(!next->findChild<QLabel*>(QStringLiteral("Label(0)"))->text().isEmpty());
    // The window opens as it always does: the date of birth's text selected, ready to type over.
    auto* birth = next->findChild<QLineEdit*>(QStringLiteral("Bday"));
    QVERIFY(birth->hasFocus());
    QCOMPARE(birth->selectedText(), shown[0]);
}

void RememberedDatesTest::forgetLeavesNoTrace() {
    auto form = start();
    auto* graph = form->findChild<ChartArea*>(QStringLiteral("Graph"));
    // Comparing the whole list checks the number of the graph's actions as well as their state.
    const auto enabled = [graph] {
        QList<bool> on;
        for (const QAction* action : graph->actions())
            on << action->isEnabled();
        return on;
    };
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
    draw(*form, "3/15/1960", "1/1/1998", "3/31/1998");
    QVERIFY(QFile::exists(settingsFile()));
    QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));

    // Triggering a disabled action does nothing, so this depends on the chart having enabled it.
    form->findChild<QAction*>(QStringLiteral("forgetDates"))->trigger();
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
    // With nothing else in the file, Forget removes the file and its folder too, not just the
    // three keys.
    QCOMPARE(traces(), QStringList());
    verifyFresh(*form);
    QVERIFY(form->findChild<QLabel*>(QStringLiteral("Label(0)"))->text().isEmpty());
    QVERIFY(!graph->readout(0));
    auto* birth = form->findChild<QLineEdit*>(QStringLiteral("Bday"));
    QVERIFY(birth->hasFocus());
    QCOMPARE(birth->selectedText(), birth->text());
    // The window is destroyed before the folder is looked at again, so dates written back on
    // closing would be found below.
    form.reset();

    // The temporary window lives until the end of this statement, so it has already closed when
    // the traces are listed.
    verifyFresh(*start());
    // Opening with nothing remembered writes nothing either.
    QCOMPARE(traces(), QStringList());
}

// The file may come to hold more than the dates; Forget takes the dates alone.
void RememberedDatesTest::forgetKeepsWhatElseTheFileHolds() {
    auto form = start();
    draw(*form, "3/15/1960", "1/1/1998", "3/31/1998");
    {
        // The scope matters: QSettings writes its change out at the latest when it is destroyed,
        // and that must happen before Forget runs.
        QSettings other(settingsFile(), QSettings::IniFormat);
        other.setValue("Other/folder", "/home/someone");
    }
    form->findChild<QAction*>(QStringLiteral("forgetDates"))->trigger();
    QSettings left(settingsFile(), QSettings::IniFormat);
    QCOMPARE(left.allKeys(), QStringList{"Other/folder"});
    // The raw bytes are searched as well, since allKeys() would not show a date left over in a
    // part of the file that is no key.
    QVERIFY(!readFile(settingsFile()).contains("1960"));
}

void RememberedDatesTest::aWindowWithoutMemoryTouchesNoSettings() {
    QVERIFY(writeFile(m_config->path() + "/unrelated", "x"));
    QDir().mkpath(m_config->path() + "/trivane");
    // The file holds good dates on purpose: a window that read it would show them and fail
    // verifyFresh().
    QVERIFY(writeFile(settingsFile(), "[LastChart]\nbirth=1960-03-15\nstart=1998-01-01\n"
                                      "end=1998-03-31\n"));
    const QStringList before = traces();
    const QByteArray contents = readFile(settingsFile());
    {
        // Built directly and not through start(), so rememberDatesIn() is never called.
        Form1 form(QLocale("en_US"));
        form.show();
        verifyFresh(form);
        draw(form, "1/1/1970", "1/1/2000", "1/1/2001");
        QVERIFY(form.chart().state().Drawn);
        // Even an explicit request to forget must leave the file alone here.
        form.forgetDates();
    }
    QCOMPARE(traces(), before);
    QCOMPARE(readFile(settingsFile()), contents);
}

void RememberedDatesTest::untrustedFilesAreIgnoredAndReplaced_data() {
    QTest::addColumn<QByteArray>("contents");
    // Says what stands at the settings file's path: "file" and "unreadable" use the contents, the
    // other kinds ignore them.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("restored");
    // Why the next chart could not be kept; empty where it is kept.
    QTest::addColumn<QString>("reason");

    const QByteArray good = "[LastChart]\nbirth=1960-03-15\nstart=1998-01-01\nend=1998-03-31\n";
    // 7919 is odd, so each run of 256 bytes holds every byte value once, NUL and newline included.
    // The pattern is fixed, so a failure can be repeated.
    QByteArray junk(4096, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 7919 + 13) % 256);
    const QString noFile = "Something other than a file is there.";
    QTest::newRow("binary junk") << junk << "file" << false << "";
    QTest::newRow("junk after good dates") << good + junk << "file" << true << "";
    QTest::newRow("a byte that is no UTF-8 among them")
        << QByteArray("[LastChart]\nbirth=1960-03-15\nnote=Jos\xe9\nstart=1998-01-01\n"
                      "end=1998-03-31\n")
        << "file" << true << "";
    // The length is passed because the NUL would otherwise end the literal.
    QTest::newRow("a NUL among them")
        << QByteArray("[LastChart]\nbirth=1960-03-15\n\0\nstart=1998-01-01\nend=1998-03-31\n", 64)
        << "file" << true << "";
    QTest::newRow("a huge value") << "[LastChart]\nbirth=" +
                                         QByteArray(qsizetype{10} * 1024 * 1024, '1') +
                                         "\nstart=1998-01-01\n"
                                  << "file" << false
                                  << "The file is larger than 1024 KiB, more than any of ours.";
    // Restored and still not kept: the dates at the front can be read, but the file is too large
    // to be rewritten with its other lines intact.
    QTest::newRow("good dates before far too much")
        << good + "[Other]\n" + QByteArray(qsizetype{2} * 1024 * 1024, 'x') << "file" << true
        << "The file is larger than 1024 KiB, more than any of ours.";
    // In an INI file an unquoted comma makes QSettings return a list instead of a string.
    QTest::newRow("a list") << QByteArray("[LastChart]\nbirth=1960-03-15, 1961-03-15\n"
                                          "start=1998-01-01\nend=1998-03-31\n")
                            << "file" << false << "";
    // @Variant(...) is how QSettings stores a typed value, so the birth read here is not the text
    // that the program writes.
    QTest::newRow("a number") << QByteArray(
                                     "[LastChart]\nbirth=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
                                     "start=1998-01-01\nend=1998-03-31\n")
                              << "file" << false << "";
    QTest::newRow("a list that says it is huge")
        << QByteArray("[LastChart]\nbirth=@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)\n"
                      "start=1998-01-01\nend=1998-03-31\n")
        << "file" << false << "";
    QTest::newRow("a date and time object")
        << QByteArray("[LastChart]\nbirth=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0)\n"
                      "start=1998-01-01\nend=1998-03-31\n")
        << "file" << false << "";
    QTest::newRow("no such day") << QByteArray("[LastChart]\nbirth=1960-02-30\nstart=1998-01-01\n"
                                               "end=1998-03-31\n")
                                 << "file" << false << "";
    QTest::newRow("a locale's date") << QByteArray("[LastChart]\nbirth=3/15/1960\n"
                                                   "start=1998-01-01\nend=1998-03-31\n")
                                     << "file" << false << "";
    // A real day in the right form, but before the year 100, the earliest one read.
    QTest::newRow("a year the boxes do not read")
        << QByteArray("[LastChart]\nbirth=0001-01-01\nstart=1998-01-01\nend=1998-03-31\n")
        << "file" << false << "";
    // Each date reads well alone; the three are refused together because the birth comes after the
    // start.
    QTest::newRow("out of order") << QByteArray("[LastChart]\nbirth=1999-03-15\n"
                                                "start=1998-01-01\nend=1998-03-31\n")
                                  << "file" << false << "";
    // The dates come back all three or not at all, so the two good ones are not shown.
    QTest::newRow("one date missing") << QByteArray("[LastChart]\nbirth=1960-03-15\n"
                                                    "start=1998-01-01\n")
                                      << "file" << false << "";
    QTest::newRow("unreadable") << good << "unreadable" << false << "Permission denied";
    QTest::newRow("a folder in its place") << QByteArray() << "folder" << false << noFile;
    // Opening a pipe for reading blocks until someone writes to it, so the kind has to be found
    // out before the open, or the test would hang.
    QTest::newRow("a named pipe in its place") << QByteArray() << "pipe" << false << noFile;
    // Reading to the end of /dev/zero would never finish. The link has to be followed to see that
    // it leads to no file.
    QTest::newRow("a link to an endless device") << QByteArray() << "zero" << false << noFile;
}

// The window opens with whatever good dates the file holds, or its hints, and goes on. Its next
// chart is kept in the file with every other line of it as it was; a file that cannot be read
// whole, or is no file, is said once and left exactly as it was, never removed nor replaced.
void RememberedDatesTest::untrustedFilesAreIgnoredAndReplaced() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, kind);
    QFETCH(bool, restored);
    QFETCH(QString, reason);
    QDir().mkpath(m_config->path() + "/trivane");
    const QByteArray file = QFile::encodeName(settingsFile());
    if (kind == "folder")
        QVERIFY(QDir().mkpath(settingsFile()));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(file.constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", settingsFile()));
    else
        QVERIFY(writeFile(settingsFile(), contents));
    // Done after the writing, since the test's own write could be refused as well.
    if (kind == "unreadable")
        QCOMPARE(::chmod(file.constData(), 0), 0);

    {
        // Declared before the window, so it is destroyed after it and covers everything the window
        // does.
        const FileModesObeyed modes;
        auto form = start();
        if (restored)
            QCOMPARE(text(*form, "Bday"), QStringLiteral("3/15/1960"));
        else
            verifyFresh(*form);
        draw(*form, "1/2/1970", "1/1/2000", "1/1/2001");
        QVERIFY(form->chart().state().Drawn);
        QCOMPARE(status(*form), reason.isEmpty() ? QString() : notKept(reason));
        // Said once: the next chart that cannot be kept either says nothing more.
        draw(*form, "1/3/1970", "1/1/2000", "1/1/2001");
        QCOMPARE(status(*form), QString());
    }
    const QFileInfo left(settingsFile());
    if (!reason.isEmpty()) {
        // The kind of thing at the path must be unchanged: a link replaced by a plain file would
        // pass a mere test for existence.
        QCOMPARE(left.isSymLink(), kind == "zero");
        QCOMPARE(left.isDir(), kind == "folder");
        QVERIFY(QFileInfo(settingsFile()).exists() || kind == "zero");
        if (kind == "file" || kind == "unreadable") {
            // The mode is given back first, or the test could not read the contents to compare
            // them.
            QCOMPARE(::chmod(file.constData(), 0600), 0);
            QVERIFY(readFile(settingsFile()) == contents);
        }
        // Nothing was kept in these rows, so there is no new date for another window to find.
        return;
    }
    auto next = start();
    // The second of the two charts, not the first: each chart drawn replaces the dates before it.
    QCOMPARE(text(*next, "Bday"), QStringLiteral("1/3/1970"));
    QVERIFY(next->chart().state().Drawn);
    // What the program did not write stays, line for line.
    const QByteArray written = readFile(settingsFile());
    // The three date lines are left out because the new chart changed them. Every other line is
    // looked for as bytes, whatever its position.
    for (const QByteArray& line : contents.split('\n'))
        if (!line.startsWith("birth=") && !line.startsWith("start=") && !line.startsWith("end="))
            QVERIFY(written.contains(line));
}

// A folder that cannot be written to: the chart stands, nothing is remembered, and the window
// goes on as before.
void RememberedDatesTest::aFailedWriteKeepsTheChart() {
    const QString folder = m_config->path() + "/trivane";
    QDir().mkpath(folder);
    // Mode 0500 lets the folder be listed and entered, but no file can be created in it.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    {
        const FileModesObeyed modes;
        auto form = start();
        draw(*form, "3/15/1960", "1/1/1998", "3/31/1998");
        QVERIFY(form->chart().state().Drawn);
        QCOMPARE(text(*form, "Bday"), QStringLiteral("3/15/1960"));
        QVERIFY(!QFile::exists(settingsFile()));
        QCOMPARE(status(*form), notKept("Permission denied"));
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    // With the folder writable again, a fresh window proves that the failed dates were not kept
    // somewhere and written later.
    verifyFresh(*start());
}

// A real full file system, a tmpfs mounted over the settings' folder: the file on the disk stays
// whole, the chart is drawn, and the status line says once why its dates were not kept.
void RememberedDatesTest::aFullDiskKeepsTheOldFileAndSaysSo() {
    if (::geteuid() != 0)
        QSKIP("a full file system needs root to mount a tmpfs");
    const QString folder = m_config->path() + "/trivane";
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                               {"-t", "tmpfs", "-o", "size=64k", "trivane-test", folder}),
             0);
    // Set only once the mount has succeeded, and before any further check: cleanup() then unmounts
    // it even if a later line fails, and never tries to unmount what was not mounted.
    m_mounted = folder;
    const QByteArray old = "[LastChart]\nbirth=1960-03-15\nstart=1998-01-01\nend=1998-03-31\n";
    // Goes in before the filler, while there is still room for it.
    QVERIFY(writeFile(settingsFile(), old));
    const QByteArray filler = QFile::encodeName(folder + "/filler");
    {
        const int fill = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fill >= 0);
        const QByteArray zeros(4096, '\0');
        // Writes until the file system takes no more; write() then returns -1 and the loop ends.
        while (::write(fill, zeros.constData(), static_cast<std::size_t>(zeros.size())) > 0) {
        }
        ::close(fill);
    }

    auto form = start();
    QCOMPARE(text(*form, "Bday"), QStringLiteral("3/15/1960"));
    QCOMPARE(status(*form), QString()); // the dates on the disk: nothing to write
    draw(*form, "1/2/1970", "1/1/2000", "1/1/2001");
    QVERIFY(form->chart().state().Drawn);
    QCOMPARE(status(*form), notKept("No space left on device"));
    QCOMPARE(readFile(settingsFile()), old);
    // The exact list shows that the failed write left no half-written or temporary file behind,
    // hidden ones included. entryList() sorts by name, so the order is fixed.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"filler", "trivane.conf"}));

    // A second failure in the same window stays silent, and the old file is still whole.
    draw(*form, "1/3/1970", "1/1/2000", "1/1/2001");
    QVERIFY(form->chart().state().Drawn);
    QCOMPARE(status(*form), QString());
    QCOMPARE(readFile(settingsFile()), old);

    // The filler's descriptor is already closed, so removing its name frees the space at once.
    QCOMPARE(::unlink(filler.constData()), 0);
    // Earlier failures do not switch the memory off: the same window keeps its next chart once
    // there is room. Each chart has its own birth date, so the file shows which one was kept.
    draw(*form, "1/4/1970", "1/1/2000", "1/1/2001");
    QCOMPARE(status(*form), QString());
    QVERIFY(readFile(settingsFile()).contains("birth=1970-01-04"));
}

// Makes the application object that widgets need and runs the slots in the order they are
// declared. The include below supplies what Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(RememberedDatesTest)
#include "remembered_dates_test.moc"
