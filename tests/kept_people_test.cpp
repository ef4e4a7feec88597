#include "app/store/kept_people.h"
#include "app/store/remembered_dates.h"
#include "app/store/settings_file.h"
#include "app/window/date_box.h"
#include "app/window/form1.h"
#include "app/window/person_chooser.h"
#include "app/words/person_name.h"
#include "toolkit/chart_area.h"
#include "toolkit/locale_date_text.h"
#include "file_system.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <thread>

#include <sys/stat.h>

using app::DateBox;
using app::Form1;
using app::KeptPeople;
using app::RememberedDates;
using chart::DateValue;
using toolkit::ChartArea;
using toolkit::LocaleDateText;

namespace {

constexpr qsizetype SettingsFileLimit = app::SettingsFile::MaxFileSize;

DateValue day(int year, int month, int dayOfMonth) {
    return LocaleDateText::dayOf(QDate(year, month, dayOfMonth));
}

QStringList namesOf(const std::vector<KeptPeople::Person>& people) {
    QStringList names;
    for (const auto& person : people)
        names << person.name;
    return names;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray LastChart = "[LastChart]\nbirth=1960-03-15\nstart=1998-01-01\nend=1998-03-31\n";

// A file of people as the program writes it, numbered from 1: "Person 1" born 1 January 1950,
// "Person 2" a day later, and so on.
QByteArray peopleFile(int count) {
    QByteArray text = LastChart + "[People]\n";
    for (int i = 1; i <= count; ++i)
        text += QByteArray::number(i) + "\\name=Person " + QByteArray::number(i) + "\n" +
                QByteArray::number(i) + "\\birth=" +
                QDate(1950, 1, 1).addDays(i - 1).toString(Qt::ISODate).toLatin1() + "\n";
    return text + "size=" + QByteArray::number(count) + "\n";
}

// Answers the dialogs the window opens, one after another, as a person would: a name for the
// question of the name, Yes or No for a question box.
class DialogAnswers : public QObject {
public:
    explicit DialogAnswers(QStringList answers)
        : m_answers(std::move(answers)) {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(5);
    }
    bool allGiven() const { return m_answers.isEmpty(); }
    QStringList questions;
    QList<Qt::TextFormat> formats; ///< how each question's text is shown

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_answers.isEmpty())
            return;
        const QString given = m_answers.takeFirst();
        if (auto* ask = qobject_cast<QInputDialog*>(modal)) {
            questions << ask->labelText();
            formats << ask->findChild<QLabel*>()->textFormat();
            ask->setTextValue(given);
            ask->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            formats << box->textFormat();
            box->button(given == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)
                ->click();
        }
    }

    QStringList m_answers;
    QTimer m_timer;
};

} // namespace

// People kept by name with their dates of birth, beside the remembered dates in the settings
// file: read with suspicion, kept, chosen in the birth box, updated and forgotten.
class KeptPeopleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesAreCheckedAndTrimmed_data();
    void namesAreCheckedAndTrimmed();
    void damagedEntriesAreSkipped_data();
    void damagedEntriesAreSkipped();
    void keepingAndForgettingLeaveTheDatesAndTheOthers();
    void aFileRewrittenWithinOneClockTickReadsAsWritten();
    void fiveHundredAreKeptAndOneMoreRefused();
    void peopleAreNotReadAtStart();
    void keptFromTheMenuAndNamedByTheChart();
    void aNameAlreadyKeptIsReplacedOnlyWhenAllowed();
    void aRefusedNameKeepsNothing_data();
    void aRefusedNameKeepsNothing();
    void theWindowSaysWhyTheFiveHundredAndFirstIsRefused();
    void typingOffersThePeopleWhoseNamesHoldIt();
    void downOffersEveryone_data();
    void downOffersEveryone();
    void eachForgetForgetsWhatItSays();
    void twoKeepersLoseNothing();
    void keepersAtTheSameMomentLoseNothing();
    void damagedRowsAreSkippedAndLeftAsTheyAre_data();
    void damagedRowsAreSkippedAndLeftAsTheyAre();
    void aDatabaseThatCannotBeReadIsLeftAlone_data();
    void aDatabaseThatCannotBeReadIsLeftAlone();
    void aFileTooLargeYieldsNoEntryCutShort();
    void aFullTemporaryFolderLosesNothing();
    void aFullDataFolderLosesNothingAndSaysWhy();
    void aNameIsIsolatedInTheTextAroundIt_data();
    void aNameIsIsolatedInTheTextAroundIt();
    void aNameShowsAsTypedEverywhereInTheWindow_data();
    void aNameShowsAsTypedEverywhereInTheWindow();

private:
    QString settingsFile() const {
        return m_config->path() + QStringLiteral("/trivane/trivane.conf");
    }
    QString databaseFile() const {
        return m_data->path() + QStringLiteral("/trivane/people.sqlite");
    }
    // A settings file as an earlier version left it, people and all, before the database was
    // made: the people are carried over from it when they are first read.
    bool writeOldFile(const QByteArray& bytes) const {
        QFile::remove(databaseFile());
        return writeFile(settingsFile(), bytes);
    }

    // The window as the program makes it, with `people` kept where it points.
    std::unique_ptr<Form1> start(KeptPeople** people = nullptr) {
        auto form = std::make_unique<Form1>(QLocale("en_US"));
        form->rememberDatesIn(RememberedDates::inUserConfiguration());
        auto kept = KeptPeople::inUserData();
        if (people)
            *people = kept.get();
        form->keepPeopleIn(std::move(kept));
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("window not shown");
        return form;
    }

    static void draw(Form1& form, const QString& birth) {
        form.findChild<QLineEdit*>(QStringLiteral("Bday"))->setText(birth);
        form.findChild<QLineEdit*>(QStringLiteral("Sday"))->setText(QStringLiteral("1/1/1998"));
        form.findChild<QLineEdit*>(QStringLiteral("Eday"))->setText(QStringLiteral("3/31/1998"));
        form.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    }

    static QAction* action(Form1& form, const char* name) {
        return form.findChild<QAction*>(QLatin1String(name));
    }

    // Chosen from the chart's menu as it opens, answering the dialogs the entry opens.
    static QStringList choose(Form1& form, const char* name, const QStringList& answers = {},
                              QList<Qt::TextFormat>* formats = nullptr) {
        emit form.findChild<ChartArea*>(QStringLiteral("Graph"))->menuOpening();
        DialogAnswers dialogs(answers);
        action(form, name)->trigger();
        if (!dialogs.allGiven())
            qWarning("not every dialog was answered");
        if (formats)
            *formats = dialogs.formats;
        return dialogs.questions;
    }

    static QString status(Form1& form) {
        return form.findChild<QLabel*>(QStringLiteral("Where"))->text();
    }

    static QString description(Form1& form) {
        return form.findChild<ChartArea*>(QStringLiteral("Graph"))->accessibleDescription();
    }

    KeptPeople fromDisk() const {
        return KeptPeople(databaseFile(), settingsFile());
    }

    // The database as another program sees it, through a connection of the test's own.
    QStringList rowsOnDisk() const {
        QStringList rows;
        {
            QSqlDatabase database =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            database.setDatabaseName(databaseFile());
            if (database.open()) {
                QSqlQuery query(QStringLiteral("SELECT id, hex(name), typeof(name), hex(birth) "
                                               "FROM people ORDER BY id"),
                                database);
                while (query.next())
                    rows << QStringLiteral("%1 %2 %3 %4")
                                .arg(query.value(0).toString(), query.value(1).toString(),
                                     query.value(2).toString(), query.value(3).toString());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
        return rows;
    }
    bool runOnDisk(const QString& statement) const {
        bool done = false;
        {
            QSqlDatabase database =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            database.setDatabaseName(databaseFile());
            done = database.open() && QSqlQuery(database).exec(statement);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
        return done;
    }

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_data;
};

void KeptPeopleTest::init() {
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
}

void KeptPeopleTest::cleanup() {
    m_config.reset();
    m_data.reset();
}

void KeptPeopleTest::namesAreCheckedAndTrimmed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a name") << "Ann" << "Ann";
    QTest::newRow("spaces around") << "  Ann Lee \t" << "Ann Lee";
    QTest::newRow("100 characters") << QString(100, u'é') << QString(100, u'é');
    QTest::newRow("100 once trimmed") << " " + QString(100, u'x') + " " << QString(100, u'x');
    QTest::newRow("101 characters") << QString(101, u'x') << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("spaces only") << "   " << "";
    QTest::newRow("a line break inside") << "Ann\nLee" << "";
    QTest::newRow("a control character") << QStringLiteral("Ann\u0007") << "";
    QTest::newRow("a replacement character") << QStringLiteral("Ann\uFFFD") << "";
    QTest::newRow("not Latin") << QStringLiteral("山田 花子") << QStringLiteral("山田 花子");
    // A name shows at least one letter, digit, mark of punctuation or symbol; what shows nothing
    // on its own is kept as part of a name and refused as all of one.
    QTest::newRow("a zero-width space") << QStringLiteral("\u200B") << "";
    QTest::newRow("zero-width joiners and spaces")
        << QStringLiteral(" \u200D \u200C\u2060 ") << "";
    QTest::newRow("a byte order mark") << QStringLiteral("\uFEFF") << "";
    QTest::newRow("direction controls")
        << QStringLiteral("\u200F\u202E\u2066\u2069\u061C") << "";
    QTest::newRow("combining marks alone") << QStringLiteral("\u0301\u0308") << "";
    QTest::newRow("an ideographic space") << QStringLiteral("\u3000") << "";
    QTest::newRow("a Hangul filler") << QStringLiteral("\u3164") << "";
    QTest::newRow("a blank Braille pattern") << QStringLiteral("\u2800") << "";
    QTest::newRow("a variation selector") << QStringLiteral("\uFE0F") << "";
    QTest::newRow("tag characters") << QStringLiteral("\U000E0041\U000E007F") << "";
    QTest::newRow("a soft hyphen") << QStringLiteral("\u00AD") << "";
    QTest::newRow("a line separator inside") << QStringLiteral("Ann\u2028Lee") << "";
    QTest::newRow("a paragraph separator inside") << QStringLiteral("Ann\u2029Lee") << "";
    QTest::newRow("a next line inside") << QStringLiteral("Ann\u0085Lee") << "";
    QTest::newRow("a noncharacter") << QStringLiteral("Ann\uFFFF") << "";
    QTest::newRow("half a surrogate pair") << "Ann" + QString(QChar(0xD800)) << "";
    QTest::newRow("an accent on a letter")
        << QStringLiteral("e\u0301") << QStringLiteral("e\u0301");
    QTest::newRow("a letter among zero-width spaces")
        << QStringLiteral("\u200BA\u200B") << QStringLiteral("\u200BA\u200B");
    QTest::newRow("a name behind an override")
        << QStringLiteral("\u202EAnn") << QStringLiteral("\u202EAnn");
    QTest::newRow("markup") << "<img src=\"/dev/zero\">" << "<img src=\"/dev/zero\">";
    QTest::newRow("one sign") << "&" << "&";
    QTest::newRow("a symbol beyond the first plane")
        << QStringLiteral("\U0001F642") << QStringLiteral("\U0001F642");
}

void KeptPeopleTest::namesAreCheckedAndTrimmed() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(KeptPeople::nameOf(typed).value_or(QString()), kept);
}

void KeptPeopleTest::damagedEntriesAreSkipped_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QStringList>("read");
    // Ann comes before the entry and Zoe after it, numbered 1 and 9.
    const QStringList neighbours{"Ann", "Zoe"};
    QTest::newRow("no date") << QByteArray("2\\name=Bob\n") << neighbours;
    QTest::newRow("no name") << QByteArray("2\\birth=1970-01-01\n") << neighbours;
    QTest::newRow("an unreadable date")
        << QByteArray("2\\name=Bob\n2\\birth=15 March 1970\n") << neighbours;
    QTest::newRow("no such day") << QByteArray("2\\name=Bob\n2\\birth=1970-02-30\n") << neighbours;
    QTest::newRow("a year before the boxes read")
        << QByteArray("2\\name=Bob\n2\\birth=0099-12-31\n") << neighbours;
    QTest::newRow("a five-digit year")
        << QByteArray("2\\name=Bob\n2\\birth=10000-01-01\n") << neighbours;
    QTest::newRow("a time in a form never written")
        << QByteArray("2\\name=Bob\n2\\birth=1970-01-01T10:30\n") << neighbours;
    QTest::newRow("a time of no day") << QByteArray("2\\name=Bob\n2\\birth=1970-01-01T25:00:00\n")
                                      << neighbours;
    QTest::newRow("an empty name") << QByteArray("2\\name=\n2\\birth=1970-01-01\n") << neighbours;
    QTest::newRow("a name of spaces")
        << QByteArray("2\\name=\"   \"\n2\\birth=1970-01-01\n") << neighbours;
    QTest::newRow("a name over 100 characters")
        << "2\\name=" + QByteArray(101, 'B') + "\n2\\birth=1970-01-01\n" << neighbours;
    QTest::newRow("a control character in the name")
        << QByteArray("2\\name=Bo\\tb\n2\\birth=1970-01-01\n") << neighbours;
    QTest::newRow("a name kept twice, in another case")
        << QByteArray("2\\name=ANN\n2\\birth=1971-01-01\n") << neighbours;
    QTest::newRow("a list for a name")
        << QByteArray("2\\name=Bob, Rob\n2\\birth=1970-01-01\n") << neighbours;
    QTest::newRow("binary junk for a date")
        << QByteArray("2\\name=Bob\n2\\birth=@ByteArray(\\0\\x1\\xff\\xfe)\n") << neighbours;
    QTest::newRow("a serialised object for a name")
        << QByteArray("2\\name=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x7b)\n2\\birth=1970-01-01\n")
        << neighbours;
    QTest::newRow("a group where the name is")
        << QByteArray("2\\name\\first=Bob\n2\\birth=1970-01-01\n") << neighbours;
    QTest::newRow("numbered 0 and below")
        << QByteArray("0\\name=Bob\n0\\birth=1970-01-01\n-3\\name=Rob\n-3\\birth=1970-01-01\n")
        << neighbours;
    // The count is never trusted: the entries themselves are.
    QTest::newRow("a huge count")
        << QByteArray("2\\name=Bob\n2\\birth=1970-01-01\nsize=2147483647\n")
        << QStringList{"Ann", "Bob", "Zoe"};
    QTest::newRow("a negative count")
        << QByteArray("2\\name=Bob\n2\\birth=1970-01-01\nsize=-5\n")
        << QStringList{"Ann", "Bob", "Zoe"};
    QTest::newRow("a good entry") << QByteArray("2\\name=Bob\n2\\birth=1970-01-01T13:45:00\n")
                                  << QStringList{"Ann", "Bob", "Zoe"};
}

// Each kind of damage costs the entry it is in and nothing else: not its neighbours, and not the
// dates of the last chart in the same file.
void KeptPeopleTest::damagedEntriesAreSkipped() {
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, read);
    const QByteArray file = LastChart + "[People]\n1\\name=Ann\n1\\birth=1960-03-15\n" + entry +
                            "9\\name=Zoe\n9\\birth=1990-12-31\n";
    QVERIFY(writeOldFile(file));
    KeptPeople people = fromDisk();
    QCOMPARE(namesOf(people.people()), read);
    QCOMPARE(people.named("ann")->birth, day(1960, 3, 15));
    QCOMPARE(people.named("Zoe")->birth, day(1990, 12, 31));
    QVERIFY(RememberedDates(settingsFile()).load().has_value());
    // Carried over whole, the people leave the settings file; a damaged entry stays there as it
    // was, and the good ones with it.
    QFile left(settingsFile());
    QVERIFY(left.open(QIODevice::ReadOnly));
    QCOMPARE(left.readAll().contains(entry), read.size() < 3);

    // Cut off in the middle of the last entry, as a file written by a crashed program might be.
    QVERIFY(writeOldFile(file + "10\\name=Tim\n10\\bir"));
    QCOMPARE(namesOf(fromDisk().people()), read);
}

// A file of the same length and the same time as the one read before it, as two quick changes of
// a name of one length make it, must not be taken for that one.
void KeptPeopleTest::aFileRewrittenWithinOneClockTickReadsAsWritten() {
    QVERIFY(writeOldFile("[People]\n1\\name=Ann\n1\\birth=1960-03-15\n"));
    const QDateTime time = QFileInfo(settingsFile()).lastModified();
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"Ann"});
    QVERIFY(writeOldFile("[People]\n1\\name=ANN\n1\\birth=1960-03-15\n"));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"ANN"});
}

void KeptPeopleTest::keepingAndForgettingLeaveTheDatesAndTheOthers() {
    RememberedDates dates(settingsFile());
    const RememberedDates::Dates chart{day(1960, 3, 15), day(1998, 1, 1), day(1998, 3, 31)};
    QCOMPARE(dates.save(chart), std::nullopt);

    KeptPeople people(databaseFile(), settingsFile());
    QCOMPARE(people.keep({"Ann", day(1960, 3, 15)}), std::nullopt);
    QCOMPARE(people.keep({"Bob", day(1970, 1, 1) + 0.5}), std::nullopt);
    QCOMPARE(dates.load(), chart);

    // Replaced by name in any case, under the name as given last.
    QCOMPARE(people.keep({"ANN", day(1961, 4, 16)}), std::nullopt);
    KeptPeople again = fromDisk();
    QCOMPARE(namesOf(again.people()), (QStringList{"ANN", "Bob"}));
    QCOMPARE(again.bornAt(day(1961, 4, 16))->name, "ANN");
    QCOMPARE(again.bornAt(day(1970, 1, 1) + 0.5)->name, "Bob");
    QVERIFY(!again.bornAt(day(1970, 1, 1)));

    // The dates change and go without the people.
    const RememberedDates::Dates other{day(1970, 1, 1), day(2000, 1, 1), day(2000, 2, 1)};
    QCOMPARE(dates.save(other), std::nullopt);
    dates.forget();
    QCOMPARE(namesOf(fromDisk().people()), (QStringList{"ANN", "Bob"}));

    QCOMPARE(dates.save(chart), std::nullopt);
    QCOMPARE(people.forget("bob"), std::nullopt);
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"ANN"});
    QCOMPARE(people.forget("Ann"), std::nullopt);
    QVERIFY(fromDisk().people().empty());
    QCOMPARE(dates.load(), chart);
    QSettings left(settingsFile(), QSettings::IniFormat);
    QVERIFY(left.childGroups() == QStringList{"LastChart"});

    // The last of everything gone, the file goes too.
    QCOMPARE(people.keep({"Cy", day(1980, 5, 5)}), std::nullopt);
    dates.forget();
    QCOMPARE(people.forget("Cy"), std::nullopt);
    QVERIFY(!QFile::exists(settingsFile()));
}

void KeptPeopleTest::fiveHundredAreKeptAndOneMoreRefused() {
    QVERIFY(writeOldFile(peopleFile(KeptPeople::MaxPeople - 1)));
    KeptPeople people(databaseFile(), settingsFile());
    QCOMPARE(people.keep({"Number 500", day(2001, 1, 1)}), std::nullopt);
    QCOMPARE(int(fromDisk().people().size()), KeptPeople::MaxPeople);

    const auto refused = people.keep({"Number 501", day(2001, 1, 2)});
    QCOMPARE(refused.value_or(QString()),
             "500 people are kept, as many as can be; forget one to keep another.");
    KeptPeople read = fromDisk();
    QCOMPARE(int(read.people().size()), KeptPeople::MaxPeople);
    QVERIFY(!read.named("Number 501"));
    // A full list still takes a new date for someone on it.
    QCOMPARE(people.keep({"Person 7", day(2001, 1, 3)}), std::nullopt);
    QCOMPARE(fromDisk().named("person 7")->birth, day(2001, 1, 3));

    // A file holding more, from elsewhere, yields the first 500 good ones.
    QVERIFY(writeOldFile(peopleFile(KeptPeople::MaxPeople + 20)));
    KeptPeople more = fromDisk();
    QCOMPARE(int(more.people().size()), KeptPeople::MaxPeople);
    QCOMPARE(more.people().back().name, "Person 500");
}

void KeptPeopleTest::peopleAreNotReadAtStart() {
    QVERIFY(writeOldFile(peopleFile(3)));
    KeptPeople* people = nullptr;
    auto form = start(&people);
    // The remembered chart is drawn, for someone nobody has asked about yet.
    QVERIFY(form->chart().state().Drawn);
    QVERIFY(!people->read());
    QVERIFY(!description(*form).contains("Drawn for"));

    // The chart taking the focus reads them, and its description then names whoever the
    // remembered birth belongs to: here nobody.
    form->findChild<ChartArea*>(QStringLiteral("Graph"))->setFocus();
    QVERIFY(people->read());
    QVERIFY(!description(*form).contains("Drawn for"));
    form.reset();

    QVERIFY(writeOldFile(
                      peopleFile(3) + "4\\name=Ann\n4\\birth=1960-03-15\n"));
    form = start(&people);
    QVERIFY(!people->read());
    QVERIFY(!description(*form).contains("Drawn for"));
    form->findChild<ChartArea*>(QStringLiteral("Graph"))->setFocus();
    QVERIFY(description(*form).contains("Drawn for \u2068Ann\u2069."));
}

void KeptPeopleTest::keptFromTheMenuAndNamedByTheChart() {
    auto form = start();
    QVERIFY(!action(*form, "keepPerson")->isEnabled());
    QVERIFY(!action(*form, "forgetPerson")->isEnabled());
    draw(*form, "3/15/1960");
    QVERIFY(action(*form, "keepPerson")->isEnabled());
    QVERIFY(!action(*form, "forgetPerson")->isEnabled());

    QCOMPARE(choose(*form, "keepPerson", {"  Ann Lee  "}),
             QStringList{"The name of the person born on 3/15/1960:"});
    QCOMPARE(status(*form), "\u2068Ann Lee\u2069 is kept, born on 3/15/1960.");
    QVERIFY(action(*form, "forgetPerson")->isEnabled());
    QVERIFY(description(*form).contains("Drawn for \u2068Ann Lee\u2069."));
    QCOMPARE(fromDisk().named("Ann Lee")->birth, day(1960, 3, 15));

    // Every picture names her, beside the date of birth and in its title.
    const auto picture = form->picture();
    QVERIFY(picture.has_value());
    QCOMPARE(picture->title(), "Cycles of \u2068Ann Lee\u2069 from 1/1/1998 to 3/31/1998");

    // Another chart for someone else names nobody.
    draw(*form, "3/16/1960");
    QVERIFY(!description(*form).contains("Drawn for"));
    QCOMPARE(form->picture()->title(), "Cycles from 1/1/1998 to 3/31/1998");
    QVERIFY(!action(*form, "forgetPerson")->isEnabled());

    // Kept again, the dialog proposes nothing; for her chart it proposes her name.
    draw(*form, "3/15/1960");
    QTimer::singleShot(20, [] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(ask);
        QCOMPARE(ask->textValue(), "Ann Lee");
        ask->reject();
    });
    action(*form, "keepPerson")->trigger();
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"Ann Lee"});
}

void KeptPeopleTest::aNameAlreadyKeptIsReplacedOnlyWhenAllowed() {
    auto form = start();
    draw(*form, "3/15/1960");
    choose(*form, "keepPerson", {"Ann"});
    draw(*form, "4/1/1970");

    QCOMPARE(choose(*form, "keepPerson", {"ann", "No"}),
             (QStringList{"The name of the person born on 4/1/1970:",
                          "\u2068Ann\u2069 is kept with the date of birth 3/15/1960. Replace "
                          "it with 4/1/1970?"}));
    QCOMPARE(fromDisk().named("Ann")->birth, day(1960, 3, 15));
    QVERIFY(!description(*form).contains("Drawn for"));

    choose(*form, "keepPerson", {"ann", "Yes"});
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"ann"});
    QCOMPARE(fromDisk().named("Ann")->birth, day(1970, 4, 1));
    QVERIFY(description(*form).contains("Drawn for \u2068ann\u2069."));

    // The same person and date again asks nothing more.
    QCOMPARE(choose(*form, "keepPerson", {"Ann"}).size(), 1);
    QCOMPARE(status(*form), "\u2068ann\u2069 is kept already, born on 4/1/1970.");
}

void KeptPeopleTest::aRefusedNameKeepsNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << "    ";
    QTest::newRow("101 characters") << QString(101, u'a');
    QTest::newRow("a zero-width space") << QStringLiteral("\u200B");
    QTest::newRow("an override and a mark") << QStringLiteral("\u202E\u0301");
}

void KeptPeopleTest::aRefusedNameKeepsNothing() {
    QFETCH(QString, name);
    auto form = start();
    draw(*form, "3/15/1960");
    choose(*form, "keepPerson", {name});
    QCOMPARE(status(*form), "A name of 1 to 100 characters that shows at least one letter or "
                            "sign, with no line breaks, is needed to keep a person.");
    QCOMPARE(status(*form), KeptPeople::nameRefusal());
    QVERIFY(fromDisk().people().empty());
    QVERIFY(RememberedDates(settingsFile()).load().has_value());
}

void KeptPeopleTest::theWindowSaysWhyTheFiveHundredAndFirstIsRefused() {
    QVERIFY(writeOldFile(peopleFile(KeptPeople::MaxPeople)));
    auto form = start();
    draw(*form, "3/15/1960");
    choose(*form, "keepPerson", {"One Too Many"});
    QCOMPARE(status(*form), "500 people are kept, as many as can be; forget one to keep another.");
    QVERIFY(!fromDisk().named("One Too Many"));
    QCOMPARE(int(fromDisk().people().size()), KeptPeople::MaxPeople);
}

// The list offers the people whose names hold what is typed, in any case; choosing one puts the
// date of birth in the box, and the box names whose it is until its text changes.
void KeptPeopleTest::typingOffersThePeopleWhoseNamesHoldIt() {
    KeptPeople(databaseFile(), settingsFile()).keep({"Ann Lee", day(1960, 3, 15)});
    KeptPeople(databaseFile(), settingsFile()).keep({"Bob", day(1970, 4, 1)});
    KeptPeople(databaseFile(), settingsFile()).keep({"Lena", day(1980, 12, 24)});
    auto form = start();
    auto* birth = form->findChild<DateBox*>(QStringLiteral("Bday"));
    birth->setFocus();
    birth->selectAll();
    QTest::keyClicks(birth, "LE");
    auto* completer = birth->completer();
    QVERIFY(completer);
    QAbstractItemView* list = completer->popup();
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
    QCOMPARE(list->accessibleName(), "People kept");
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->model()->index(0, 0).data().toString(),
             "\u2068Ann Lee\u2069, born 3/15/1960");
    QCOMPARE(list->model()->index(1, 0).data().toString(), "\u2068Lena\u2069, born 12/24/1980");
    // Each offer shows whole, wider than the box as it is: a name cut short hides its date.
    for (int row = 0; row < 2; ++row) {
        const QString offer = list->model()->index(row, 0).data().toString();
        QVERIFY2(list->viewport()->width() > list->fontMetrics().horizontalAdvance(offer),
                 qPrintable(offer));
    }

    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
    QCOMPARE(birth->text(), "12/24/1980");
    QCOMPARE(birth->toolTip(), "The date of birth of \u2068Lena\u2069");
    QVERIFY(birth->hasFocus());

    // Calculate draws her chart, which names her.
    form->findChild<QLineEdit*>(QStringLiteral("Sday"))->setText(QStringLiteral("1/1/1998"));
    form->findChild<QLineEdit*>(QStringLiteral("Eday"))->setText(QStringLiteral("3/31/1998"));
    form->findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    QCOMPARE(form->chart().state().CurBDay, day(1980, 12, 24));
    QVERIFY(description(*form).contains("Drawn for \u2068Lena\u2069."));

    // The text changed, the box no longer says whose date it is.
    birth->setFocus();
    QTest::keyClick(birth, Qt::Key_End);
    QTest::keyClick(birth, Qt::Key_Backspace);
    QCOMPARE(birth->toolTip(), QString());

    // Nothing matches a date, and the list stays shut.
    birth->selectAll();
    QTest::keyClicks(birth, "3/15/60");
    QVERIFY(!list->isVisible());
}

void KeptPeopleTest::downOffersEveryone_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Down") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Alt+Down") << Qt::KeyboardModifiers(Qt::AltModifier);
}

void KeptPeopleTest::downOffersEveryone() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    KeptPeople(databaseFile(), settingsFile()).keep({"Ann", day(1960, 3, 15)});
    KeptPeople(databaseFile(), settingsFile()).keep({"Bob", day(1970, 4, 1)});
    KeptPeople* people = nullptr;
    auto form = start(&people);
    auto* birth = form->findChild<DateBox*>(QStringLiteral("Bday"));
    birth->setFocus();
    QVERIFY(!people->read());
    QTest::keyClick(birth, Qt::Key_Down, modifiers);
    QVERIFY(people->read());
    QAbstractItemView* list = birth->completer()->popup();
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
    QCOMPARE(list->model()->rowCount(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(birth->text(), "3/15/1960");
    QCOMPARE(birth->toolTip(), "The date of birth of \u2068Ann\u2069");
}

// Forget This Person takes that person and nothing else; Forget These Dates the dates and no
// person.
void KeptPeopleTest::eachForgetForgetsWhatItSays() {
    KeptPeople(databaseFile(), settingsFile()).keep({"Ann", day(1960, 3, 15)});
    KeptPeople(databaseFile(), settingsFile()).keep({"Bob", day(1970, 4, 1)});
    auto form = start();
    draw(*form, "3/15/1960");
    choose(*form, "forgetPerson");
    QCOMPARE(status(*form), "\u2068Ann\u2069 is forgotten.");
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"Bob"});
    QVERIFY(form->chart().state().Drawn);
    QCOMPARE(RememberedDates(settingsFile()).load()->birth, day(1960, 3, 15));
    QVERIFY(!description(*form).contains("Drawn for"));
    QVERIFY(!action(*form, "forgetPerson")->isEnabled());

    draw(*form, "4/1/1970");
    QVERIFY(action(*form, "forgetPerson")->isEnabled());
    form->forgetDates();
    QVERIFY(!RememberedDates(settingsFile()).load());
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"Bob"});
    QVERIFY(!action(*form, "forgetPerson")->isEnabled());
    QVERIFY(!action(*form, "keepPerson")->isEnabled());
}

// Two windows, or a window and the command line, each read the people once and then keep and
// forget: every change is made to what is on the disk at that moment, not to what was read.
void KeptPeopleTest::twoKeepersLoseNothing() {
    KeptPeople first(databaseFile(), settingsFile());
    KeptPeople second(databaseFile(), settingsFile());
    QVERIFY(first.people().empty());
    QVERIFY(second.people().empty());
    QCOMPARE(first.keep({"Alice", day(1960, 3, 15)}), std::nullopt);
    QCOMPARE(second.keep({"Bob", day(1970, 4, 1)}), std::nullopt);
    QCOMPARE(namesOf(fromDisk().people()), (QStringList{"Alice", "Bob"}));
    // Each sees the other's change once it has made one of its own, or reads again.
    QCOMPARE(namesOf(second.people()), (QStringList{"Alice", "Bob"}));
    first.reload();
    QCOMPARE(namesOf(first.people()), (QStringList{"Alice", "Bob"}));

    // A forgetting in one does not come back through the other.
    QCOMPARE(first.forget("alice"), std::nullopt);
    QCOMPARE(second.keep({"Cy", day(1980, 5, 5)}), std::nullopt);
    QCOMPARE(namesOf(fromDisk().people()), (QStringList{"Bob", "Cy"}));
    // A new date for someone from one, a new person from the other: both stand.
    QCOMPARE(first.keep({"BOB", day(1971, 4, 1)}), std::nullopt);
    QCOMPARE(second.keep({"Dee", day(1990, 1, 1)}), std::nullopt);
    KeptPeople read = fromDisk();
    QCOMPARE(namesOf(read.people()), (QStringList{"BOB", "Cy", "Dee"}));
    QCOMPARE(read.named("bob")->birth, day(1971, 4, 1));
}

// Keepers in threads of their own, each with its own connection as a second program would have,
// keeping at the very same time, round after round: every one of them is on the disk.
void KeptPeopleTest::keepersAtTheSameMomentLoseNothing() {
    constexpr int Keepers = 4;
    constexpr int Each = 25;
    const QString database = databaseFile();
    const QString settings = settingsFile();
    std::vector<QStringList> failures(Keepers);
    std::vector<std::thread> keepers;
    keepers.reserve(Keepers);
    for (int k = 0; k < Keepers; ++k)
        keepers.emplace_back([&, k] {
            KeptPeople people(database, settings);
            for (int i = 0; i < Each; ++i)
                if (const auto error =
                        people.keep({QStringLiteral("Keeper %1 person %2").arg(k).arg(i),
                                     day(1950 + k, 1, 1 + i)}))
                    failures[static_cast<std::size_t>(k)] << *error;
        });
    for (std::thread& keeper : keepers)
        keeper.join();
    for (const QStringList& failed : failures)
        QCOMPARE(failed, QStringList());
    KeptPeople read = fromDisk();
    QCOMPARE(int(read.people().size()), Keepers * Each);
    for (int k = 0; k < Keepers; ++k)
        QCOMPARE(read.named(QStringLiteral("keeper %1 person %2").arg(k).arg(Each - 1))->birth,
                 day(1950 + k, 1, Each));
}

void KeptPeopleTest::damagedRowsAreSkippedAndLeftAsTheyAre_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birth");
    // SQL for the row's values, as another program or a damaged disk could have left them.
    QTest::newRow("a byte that is no UTF-8") << "CAST(X'4A6F73E9' AS TEXT)" << "'1970-01-01'";
    QTest::newRow("a control byte") << "'Bo' || char(7) || 'b'" << "'1970-01-01'";
    QTest::newRow("a stray NUL") << "CAST(X'426F00626F' AS TEXT)" << "'1970-01-01'";
    QTest::newRow("bytes for a name") << "X'426F62'" << "'1970-01-01'";
    QTest::newRow("a number for a name") << "42" << "'1970-01-01'";
    QTest::newRow("no name") << "NULL" << "'1970-01-01'";
    QTest::newRow("a name over 100 characters") << "'" + QString(101, u'B') + "'"
                                                << "'1970-01-01'";
    QTest::newRow("no date") << "'Bob'" << "NULL";
    QTest::newRow("no such day") << "'Bob'" << "'1970-02-30'";
    QTest::newRow("a number for a date") << "'Bob'" << "19700101";
    QTest::newRow("a date a box cannot read") << "'Bob'" << "'0099-12-31'";
    QTest::newRow("the same name again") << "'ANN'" << "'1971-01-01'";
}

// A damaged row costs that row: the others are offered and kept, and the row itself stays as it
// was through every change made around it.
void KeptPeopleTest::damagedRowsAreSkippedAndLeftAsTheyAre() {
    QFETCH(QString, name);
    QFETCH(QString, birth);
    {
        KeptPeople people(databaseFile(), settingsFile());
        QCOMPARE(people.keep({"Ann", day(1960, 3, 15)}), std::nullopt);
    }
    QVERIFY(runOnDisk("INSERT INTO people (name, birth) VALUES (" + name + ", " + birth + ")"));
    QVERIFY(runOnDisk("INSERT INTO people (name, birth) VALUES ('Zoe', '1990-12-31')"));
    const QString damaged = rowsOnDisk().at(1);

    KeptPeople people = fromDisk();
    QCOMPARE(namesOf(people.people()), (QStringList{"Ann", "Zoe"}));
    QCOMPARE(people.problem(), std::nullopt);
    QCOMPARE(people.keep({"Cy", day(1980, 5, 5)}), std::nullopt);
    QCOMPARE(people.forget("zoe"), std::nullopt);
    QCOMPARE(people.keep({"Ann", day(1961, 3, 15)}), std::nullopt);
    QCOMPARE(namesOf(fromDisk().people()), (QStringList{"Ann", "Cy"}));
    const QStringList left = rowsOnDisk();
    QCOMPARE(left.size(), 3);
    QCOMPARE(left.at(1), damaged);
}

void KeptPeopleTest::aDatabaseThatCannotBeReadIsLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no database") << "junk" << "file is not a database";
    QTest::newRow("unreadable") << "unreadable" << "unable to open database file";
    QTest::newRow("a folder in its place") << "folder" << "Something other than a file is there.";
}

// The user is told why, once, and the file stays exactly as it was: nothing is written to it,
// and nothing takes its place, however often a person is kept or forgotten meanwhile.
void KeptPeopleTest::aDatabaseThatCannotBeReadIsLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QByteArray before;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(databaseFile()));
    } else {
        {
            KeptPeople people(databaseFile(), settingsFile());
            QCOMPARE(people.keep({"Ann", day(1960, 3, 15)}), std::nullopt);
        }
        if (kind == "junk") {
            QVERIFY(writeFile(databaseFile(), QByteArray(8192, 'j')));
        } else {
            QCOMPARE(::chmod(QFile::encodeName(databaseFile()).constData(), 0), 0);
        }
        QFile file(databaseFile());
        const FileModesObeyed modes;
        before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unread");
    }
    {
        const FileModesObeyed modes;
        auto form = start();
        draw(*form, "3/15/1960");
        form->findChild<ChartArea*>(QStringLiteral("Graph"))->setFocus();
        const QString told = "The people kept in " + databaseFile() + " could not be read: ";
        QVERIFY2(status(*form).startsWith(told) && status(*form).contains(reason),
                 qPrintable(status(*form)));
        choose(*form, "keepPerson", {"Bob"});
        QVERIFY2(status(*form).startsWith("The people could not be kept in " + databaseFile()),
                 qPrintable(status(*form)));
        QVERIFY(status(*form).contains(reason));
    }
    const QFileInfo left(databaseFile());
    QCOMPARE(left.isDir(), kind == "folder");
    if (kind != "folder") {
        QFile file(databaseFile());
        const FileModesObeyed modes;
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unread"), before);
    }
    if (kind == "unreadable") {
        struct stat mode {};
        QCOMPARE(::stat(QFile::encodeName(databaseFile()).constData(), &mode), 0);
        QCOMPARE(mode.st_mode & 0777, 0u);
        // Readable again, it holds the people as they were.
        QCOMPARE(::chmod(QFile::encodeName(databaseFile()).constData(), 0600), 0);
        QCOMPARE(namesOf(fromDisk().people()), QStringList{"Ann"});
    }
}

// Of a settings file larger than any of ours only the beginning is read, up to its last whole
// line: the entry the limit falls in is not taken for a shorter one, and the file stays as it was.
void KeptPeopleTest::aFileTooLargeYieldsNoEntryCutShort() {
    const QByteArray head = "[People]\n1\\name=Ann\n1\\birth=1960-03-15\n2\\birth=1970-01-01\n"
                            "[Padding]\npad=";
    const QByteArray entry = "\n[People]\n2\\name=Bobby Tables\n";
    // The limit falls after "2\name=Bob".
    const qsizetype padding = SettingsFileLimit - head.size() - entry.indexOf("by Tables");
    const QByteArray file = head + QByteArray(padding, 'x') + entry + QByteArray(4096, 'y') + "\n";
    QVERIFY(writeOldFile(file));
    QCOMPARE(namesOf(fromDisk().people()), QStringList{"Ann"});
    QFile left(settingsFile());
    QVERIFY(left.open(QIODevice::ReadOnly));
    QVERIFY(left.readAll() == file);
}

// A full temporary folder costs nothing: neither the people, nor the dates, nor the settings
// file they shared before the database.
void KeptPeopleTest::aFullTemporaryFolderLosesNothing() {
    if (::geteuid() != 0)
        QSKIP("a full file system needs root to mount a tmpfs");
    QVERIFY(writeOldFile(peopleFile(3)));
    const QTemporaryDir temporary;
    const SmallFileSystem full(temporary.path());
    QVERIFY(full.mounted());
    QVERIFY(full.fill());
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    {
        auto form = start();
        form->findChild<ChartArea*>(QStringLiteral("Graph"))->setFocus();
        draw(*form, "1/2/1970");
        QCOMPARE(status(*form), QString());
        choose(*form, "keepPerson", {"Dee"});
        QCOMPARE(status(*form), "\u2068Dee\u2069 is kept, born on 1/2/1970.");
    }
    qputenv("TMPDIR", oldTemporary);
    QCOMPARE(namesOf(fromDisk().people()),
             (QStringList{"Person 1", "Person 2", "Person 3", "Dee"}));
    QCOMPARE(RememberedDates(settingsFile()).load()->birth, day(1970, 1, 2));
}

// The data folder full: the person is not kept, the reason names the cause, and everyone kept
// before is there as they were.
void KeptPeopleTest::aFullDataFolderLosesNothingAndSaysWhy() {
    if (::geteuid() != 0)
        QSKIP("a full file system needs root to mount a tmpfs");
    const SmallFileSystem small(m_data->path() + "/trivane", "256k");
    QVERIFY(small.mounted());
    KeptPeople people(databaseFile(), settingsFile());
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(people.keep({QStringLiteral("Person %1").arg(i), day(1950, 1, i)}),
                 std::nullopt);
    QVERIFY(small.fill());
    std::optional<QString> error;
    for (int i = 21; i <= KeptPeople::MaxPeople && !error; ++i)
        error = people.keep({QStringLiteral("Person %1 ").arg(i) + QString(90, u'x'),
                             day(1950, 1, 1)});
    QVERIFY(error.has_value());
    QVERIFY2(error->contains("database or disk is full"), qPrintable(*error));
    KeptPeople read = fromDisk();
    QVERIFY(read.people().size() >= 20);
    QCOMPARE(read.named("Person 20")->birth, day(1950, 1, 20));
    QVERIFY(small.empty());
    QCOMPARE(people.keep({"After", day(1999, 9, 9)}), std::nullopt);
    QVERIFY(fromDisk().named("After").has_value());
}

namespace {
const QString Fsi = QStringLiteral("\u2068");
const QString Pdi = QStringLiteral("\u2069");
const QString Pdf = QStringLiteral("\u202C");
} // namespace

void KeptPeopleTest::aNameIsIsolatedInTheTextAroundIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("isolated");
    QTest::newRow("Latin") << "Ann Lee" << Fsi + "Ann Lee" + Pdi;
    QTest::newRow("Hebrew") << QStringLiteral("דנה לוי") << Fsi + QStringLiteral("דנה לוי") + Pdi;
    QTest::newRow("markup") << "<b>Ann</b> & Co" << Fsi + "<b>Ann</b> & Co" + Pdi;
    // The name's own controls stay, and each it leaves open is closed inside the isolate.
    QTest::newRow("an override left open")
        << QStringLiteral("\u202EAnn") << Fsi + QStringLiteral("\u202EAnn") + Pdf + Pdi;
    QTest::newRow("an embedding closed")
        << QStringLiteral("\u202BAnn\u202C") << Fsi + QStringLiteral("\u202BAnn\u202C") + Pdi;
    QTest::newRow("an isolate left open, after Hebrew")
        << QStringLiteral("אב\u2067Ann") << Fsi + QStringLiteral("אב\u2067Ann") + Pdi + Pdi;
    QTest::newRow("an isolate closing an override within it")
        << QStringLiteral("\u2067\u202EAnn\u2069 Lee")
        << Fsi + QStringLiteral("\u2067\u202EAnn\u2069 Lee") + Pdi;
    QTest::newRow("a closing embedding inside an isolate leaves the override outside open")
        << QStringLiteral("\u202E\u2066\u202CAnn")
        << Fsi + QStringLiteral("\u202E\u2066\u202CAnn") + Pdi + Pdf + Pdi;
    // A closing isolate with no opening in the name would close the name's isolate early.
    QTest::newRow("a closing isolate of nothing before an override")
        << QStringLiteral("Ann\u2069\u202Eevil")
        << Fsi + QStringLiteral("Ann\u202Eevil") + Pdf + Pdi;
}

// Laid out by Qt's own bidirectional algorithm in a line of the list, the name stands first, then
// the words, then the date with its digits in order, whatever the name holds.
void KeptPeopleTest::aNameIsIsolatedInTheTextAroundIt() {
    QFETCH(QString, name);
    QFETCH(QString, isolated);
    QCOMPARE(app::isolatedName(name), isolated);

    const QString line = QStringLiteral("%1, born 12/24/1980").arg(isolated);
    QTextLayout layout(line, QApplication::font());
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();
    const auto born = static_cast<int>(line.indexOf(QStringLiteral("born")));
    const auto date = static_cast<int>(line.indexOf(QStringLiteral("12/")));
    QList<qreal> xs;
    for (int i = 0; i < line.size(); ++i)
        xs << laid.cursorToX(i);
    for (int i = 0; i < static_cast<int>(isolated.size()); ++i)
        QVERIFY2(xs[i] <= xs[born], qPrintable(QString::number(i)));
    QVERIFY(xs[born] < xs[date]);
    for (int i = date + 1; i < line.size(); ++i)
        QVERIFY2(xs[i - 1] < xs[i], qPrintable(QString::number(i)));
}

void KeptPeopleTest::aNameShowsAsTypedEverywhereInTheWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("an image") << "<img src=\"/dev/zero\">";
    QTest::newRow("bold") << "<b>Ann</b> Lee";
    QTest::newRow("an ampersand and quotes") << "Tom & \"Jerry\" 'J'";
    QTest::newRow("an entity") << "Ann &lt;Lee&gt;";
    QTest::newRow("the end of a CDATA section") << "Ann ]]> Lee";
    QTest::newRow("an override") << QStringLiteral("\u202EAnn <i>Lee</i>");
}

// A name that looks like markup is shown as typed by every widget that shows it: the status line,
// the questions, the list, the box's tooltip and the chart's description and picture.
void KeptPeopleTest::aNameShowsAsTypedEverywhereInTheWindow() {
    QFETCH(QString, name);
    const QString isolated = app::isolatedName(name);
    auto form = start();
    draw(*form, "3/15/1960");
    QList<Qt::TextFormat> formats;
    QCOMPARE(choose(*form, "keepPerson", {name}, &formats),
             QStringList{"The name of the person born on 3/15/1960:"});
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
    QCOMPARE(fromDisk().named(name)->birth, day(1960, 3, 15));
    auto* line = form->findChild<QLabel*>(QStringLiteral("Where"));
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QCOMPARE(line->text(), isolated + " is kept, born on 3/15/1960.");
    QVERIFY(description(*form).contains("Drawn for " + isolated + "."));
    QCOMPARE(form->picture()->title(), "Cycles of " + isolated + " from 1/1/1998 to 3/31/1998");

    draw(*form, "4/1/1970");
    QCOMPARE(choose(*form, "keepPerson", {name, "No"}, &formats).value(1),
             isolated + " is kept with the date of birth 3/15/1960. Replace it with 4/1/1970?");
    QCOMPARE(formats.value(1), Qt::PlainText);

    auto* birth = form->findChild<DateBox*>(QStringLiteral("Bday"));
    birth->setFocus();
    QTest::keyClick(birth, Qt::Key_Down);
    QAbstractItemView* list = birth->completer()->popup();
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
    QCOMPARE(list->model()->index(0, 0).data().toString(), isolated + ", born 3/15/1960");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    const QString note = "The date of birth of " + isolated;
    QCOMPARE(birth->toolTip(), note);

    // What the tooltip shows, read as its label reads it: markup where Qt takes it for markup.
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), birth->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(birth, &hover);
    QVERIFY(QToolTip::isVisible());
    QTextDocument shown;
    if (Qt::mightBeRichText(QToolTip::text()))
        shown.setHtml(QToolTip::text());
    else
        shown.setPlainText(QToolTip::text());
    QCOMPARE(shown.toPlainText().replace(QChar::Nbsp, u' '), note);
    QToolTip::hideText();
}

QTEST_MAIN(KeptPeopleTest)
#include "kept_people_test.moc"
