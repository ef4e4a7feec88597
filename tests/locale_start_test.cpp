#include "app/start/application.h"
#include "app/words/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

#include <langinfo.h>

using app::Translations;
using app::chooseUtf8CharacterSet;

namespace {

// The child's side: what main does before its window, then what it found. Run by the test
// itself under each environment, since the locale is the process's and Qt reads it once.
constexpr char probeFlag[] = "--probe";

int probe(int argc, char* argv[]) {
    chooseUtf8CharacterSet();
    const QCoreApplication app(argc, argv);
    std::printf("%s %s %s %s\n", nl_langinfo(CODESET), qPrintable(QLocale::system().name()),
                qPrintable(Translations::userLocale().name()),
                qPrintable(QLocale::system().toString(QDate(2024, 3, 15), QLocale::ShortFormat)));
    return 0;
}

} // namespace

class LocaleStartTest : public QObject {
    Q_OBJECT

private slots:
    void startsQuietlyWithAUtf8CharacterSet_data();
    void startsQuietlyWithAUtf8CharacterSet();
};

void LocaleStartTest::startsQuietlyWithAUtf8CharacterSet_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("found");
    // The character set becomes UTF-8; the locale of dates and of the window's language stays
    // the session's. de_DE.ISO-8859-1 and the UTF-8 locales are rarely installed, so they also
    // stand for a locale the machine lacks.
    const QString c = QStringLiteral("UTF-8 C C 15 Mar 2024");
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C"} << c;
    QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"} << c;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << c;
    QTest::newRow("nothing set") << QStringList{} << c;
    QTest::newRow("LC_ALL=C beside LANG") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << c;
    QTest::newRow("LC_ALL=C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << c;
    QTest::newRow("LC_ALL not UTF-8")
        << QStringList{"LC_ALL=de_DE.ISO-8859-1"} << QStringLiteral("UTF-8 de_DE de_DE 15.03.24");
    QTest::newRow("LANG=C, LC_TIME German")
        << QStringList{"LANG=C", "LC_TIME=de_DE.UTF-8"} << QStringLiteral("UTF-8 C C 15.03.24");
    QTest::newRow("LC_ALL=ja_JP.UTF-8")
        << QStringList{"LC_ALL=ja_JP.UTF-8"} << QStringLiteral("UTF-8 ja_JP ja_JP 2024/03/15");
}

void LocaleStartTest::startsQuietlyWithAUtf8CharacterSet() {
    QFETCH(QStringList, environment);
    QFETCH(QString, found);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LANG", "LANGUAGE", "LC_CTYPE", "LC_NUMERIC", "LC_TIME",
                             "LC_MESSAGES", "LC_COLLATE", "LC_MONETARY"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(probeFlag)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), found);
}

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], probeFlag) == 0)
        return probe(argc, argv);
    QCoreApplication app(argc, argv);
    LocaleStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "locale_start_test.moc"
