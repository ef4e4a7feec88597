// The one way the program loads its modules, SVG and printing and the sound output alike: where it
// looks, what it makes, and why it made nothing. The module here is a small one of the test's
// own, built for this version of its interface and for another. Where the installed program finds
// its modules, the package's test shows.
#include "app/modules/module_loader.h"
#include "module_loader/test_module.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using app::ModuleLoader;

class ModuleLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void makesTheObjectOrSaysWhyNot_data();
    void makesTheObjectOrSaysWhyNot();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void ModuleLoaderTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A folder with no module, and one whose module is no library at all.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("empty")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("broken")));
    for (const char* name : {"libtrivane-test-module.so", "libtrivane-no-such-module.so"}) {
        QFile broken(m_dir->filePath(QStringLiteral("broken/") + QLatin1String(name)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library\n");
    }
}

void ModuleLoaderTest::makesTheObjectOrSaysWhyNot_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("offered");
    // What the reason must hold, with {dir} for the test's folder and {built} for where the
    // build put the test's modules; empty where an object is made.
    QTest::addColumn<QStringList>("reason");

    const QString built = QStringLiteral(TRIVANE_TEST_MODULE_DIR);
    const QString good = QStringLiteral("libtrivane-test-module.so");
    const QString missing = QStringLiteral("libtrivane-no-such-module.so");
    QTest::newRow("made") << QStringList{built} << good << true << QStringList{};
    QTest::newRow("made from the second folder")
        << QStringList{QStringLiteral("{dir}/empty"), built} << good << true << QStringList{};
    QTest::newRow("the first folder's module wins over a broken one after it")
        << QStringList{built, QStringLiteral("{dir}/broken")} << good << true << QStringList{};
    QTest::newRow("no module anywhere")
        << QStringList{QStringLiteral("{dir}/empty"), QString()} << missing << true
        << QStringList{QStringLiteral("{dir}/empty/") + missing,
                       QStringLiteral("No such file or directory")};
    // The reason of a module that is there but does not load, wherever it stands, rather than
    // that of an empty folder before it.
    QTest::newRow("a broken module after an empty folder")
        << QStringList{QStringLiteral("{dir}/empty"), QStringLiteral("{dir}/broken")} << missing
        << true << QStringList{QStringLiteral("{dir}/broken/") + missing};
    QTest::newRow("a module without the entry")
        << QStringList{built} << good << false
        << QStringList{QStringLiteral("trivane_test_unoffered"), built + QLatin1Char('/') + good};
    QTest::newRow("a module of another version")
        << QStringList{built} << QStringLiteral("libtrivane-test-module-other-version.so") << true
        << QStringList{built + QStringLiteral(
                                   "/libtrivane-test-module-other-version.so belongs to another "
                                   "version.")};
}

void ModuleLoaderTest::makesTheObjectOrSaysWhyNot() {
    QFETCH(QStringList, folders);
    QFETCH(QString, file);
    QFETCH(bool, offered);
    QFETCH(QStringList, reason);
    const auto here = [this](QString text) {
        return text.replace(QStringLiteral("{dir}"), m_dir->path());
    };
    for (QString& folder : folders)
        folder = here(folder);
    ModuleLoader loader(file, folders);
    if (!offered) {
        QVERIFY(!loader.make<TestUnoffered>());
    } else if (reason.isEmpty()) {
        const std::unique_ptr<TestAnswer> made = loader.make<TestAnswer>();
        QVERIFY2(made, qPrintable(loader.errorString()));
        QCOMPARE(made->answer(), 42);
        return;
    } else {
        QVERIFY(!loader.make<TestAnswer>());
    }
    for (const QString& part : std::as_const(reason))
        QVERIFY2(loader.errorString().contains(here(part)), qPrintable(loader.errorString()));
}

QTEST_GUILESS_MAIN(ModuleLoaderTest)
#include "module_loader_test.moc"
