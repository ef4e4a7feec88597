#include "app/store/kept_people.h"

#include "app/store/settings_file.h"
#include "toolkit/date_epoch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace app {

using chart::DateValue;

namespace {

// The years a date box reads, four digits written out: a date outside them could not be put in
// the box.
constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

// The version of the database's tables, kept in SQLite's own user_version: 0 is a database
// whose people from the settings file have not been carried over yet.
constexpr int Version = 1;

// How long a change waits for another program's change to the same database to end.
constexpr int BusyMilliseconds = 10000;

// Half a second either way: ISO 8601 as kept holds whole seconds.
bool sameMoment(DateValue a, DateValue b) {
    return std::abs(a - b) < 0.5 / chart::SecondsPerDay;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<DateValue> birthOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto birth = toolkit::epoch::fromIsoText(value.toString());
    if (!birth)
        return std::nullopt;
    const int year = toolkit::epoch::dateOf(*birth).year();
    if (year < FirstYear || year > LastYear)
        return std::nullopt;
    return birth;
}

std::optional<QString> nameIn(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? KeptPeople::nameOf(value.toString())
                                                : std::nullopt;
}

// SQLite's own words ("database or disk is full"), which name the cause; Qt's add what it was
// doing.
QString reasonOf(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// A row as it stands in the database, and the person it holds when it holds one.
struct Row {
    qint64 id = 0;
    std::optional<KeptPeople::Person> person;
};

// The people of the old settings file, in the order of their numbers, whatever the count beside
// them says; nothing when the file cannot be read. `whole` says whether every entry held a person.
std::optional<std::vector<KeptPeople::Person>> oldPeople(const SettingsFile& file, bool& whole) {
    const auto values = file.values(QStringLiteral("People"));
    if (!values)
        return std::nullopt;
    // A file too large to be written back is read as far as it is ours to read, and left as it is.
    whole = !file.problem();
    std::map<int, std::pair<QVariant, QVariant>> entries;
    for (const auto& [key, value] : *values) {
        const QStringList parts = key.split(u'\\');
        bool number = false;
        const int index = parts.front().toInt(&number);
        if (!number || index <= 0 || parts.size() != 2) {
            whole = whole && key == QLatin1String("size");
            continue;
        }
        auto& entry = entries[index];
        const auto string = SettingsFile::stringOf(value);
        const QVariant read = string ? QVariant(*string) : QVariant();
        if (parts[1] == QLatin1String("name"))
            entry.first = read;
        else if (parts[1] == QLatin1String("birth"))
            entry.second = read;
    }
    std::vector<KeptPeople::Person> people;
    for (const auto& [index, entry] : entries) {
        const auto name = nameIn(entry.first);
        const auto birth = birthOf(entry.second);
        whole = whole && name && birth;
        if (name && birth)
            people.push_back({*name, *birth});
    }
    return people;
}

} // namespace

// One connection of Qt's to the database, under a name of its own, so that two KeptPeople never
// share one.
class KeptPeople::Database {
public:
    explicit Database(QString fileName)
        : m_fileName(std::move(fileName))
        , m_connection(
              QStringLiteral("trivane-people-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}
    ~Database() {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens the database, making it and its folder when there is none; the reason when it
    /// cannot be opened, or nothing.
    std::optional<QString> open() {
        const QFileInfo info(m_fileName);
        if (info.exists() && !info.isFile())
            return QCoreApplication::translate("app::SettingsFile",
                                               "Something other than a file is there.");
        QDir().mkpath(info.absolutePath());
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        if (!database.isValid())
            return reasonOf(database.lastError());
        database.setDatabaseName(m_fileName);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyMilliseconds));
        if (!database.open())
            return reasonOf(database.lastError());
        // SQLite's scratch files, for large sorts and the like, stay in memory: a full temporary
        // folder changes nothing.
        return run(QStringLiteral("PRAGMA temp_store = MEMORY"));
    }

    /// A query on this connection.
    QSqlQuery query() const { return QSqlQuery(QSqlDatabase::database(m_connection, false)); }

    /// A statement, with its values bound in order, run as `query`; the reason when it failed,
    /// or nothing.
    static std::optional<QString> run(QSqlQuery& query, const QString& statement,
                                      const QVariantList& values = {}) {
        if (!query.prepare(statement))
            return reasonOf(query.lastError());
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            return reasonOf(query.lastError());
        return std::nullopt;
    }
    std::optional<QString> run(const QString& statement, const QVariantList& values = {}) const {
        QSqlQuery made = query();
        return run(made, statement, values);
    }

    std::optional<int> version(QString& error) const {
        QSqlQuery read = query();
        if (auto failed = run(read, QStringLiteral("PRAGMA user_version"))) {
            error = *failed;
            return std::nullopt;
        }
        return read.next() ? read.value(0).toInt() : 0;
    }

    /// Every row, in the order they were first kept; nothing when they could not be read.
    std::optional<std::vector<Row>> rows(QString& error) const {
        QSqlQuery read = query();
        read.setForwardOnly(true);
        if (auto failed =
                run(read, QStringLiteral("SELECT id, name, birth FROM people ORDER BY id"))) {
            error = *failed;
            return std::nullopt;
        }
        std::vector<Row> rows;
        while (read.next()) {
            Row row{read.value(0).toLongLong(), std::nullopt};
            const auto name = nameIn(read.value(1));
            const auto birth = birthOf(read.value(2));
            if (name && birth)
                row.person = Person{*name, *birth};
            rows.push_back(std::move(row));
        }
        if (read.lastError().isValid()) {
            error = reasonOf(read.lastError());
            return std::nullopt;
        }
        return rows;
    }

    /// A change made whole or not at all. BEGIN IMMEDIATE takes the write lock before anything is
    /// read, so that what the change reads is what it writes over: another program's change
    /// waits for it, or it for theirs.
    std::optional<QString> transaction(const std::function<std::optional<QString>()>& edit) const {
        if (auto error = run(QStringLiteral("BEGIN IMMEDIATE")))
            return error;
        auto error = edit();
        if (!error)
            error = run(QStringLiteral("COMMIT"));
        if (error)
            run(QStringLiteral("ROLLBACK"));
        return error;
    }

private:
    QString m_fileName;
    QString m_connection;
};

KeptPeople::KeptPeople(QString databaseFile, QString oldSettingsFile)
    : m_fileName(std::move(databaseFile))
    , m_oldSettingsFile(std::move(oldSettingsFile)) {}

KeptPeople::~KeptPeople() = default;

QString KeptPeople::inUserDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/trivane/people.sqlite");
}

std::unique_ptr<KeptPeople> KeptPeople::inUserData() {
    const QString fileName = inUserDataFolder();
    if (fileName.isEmpty())
        return nullptr;
    return std::make_unique<KeptPeople>(fileName, SettingsFile::inUserConfiguration());
}

std::optional<QString> KeptPeople::nameOf(const QString& text) {
    QString name = text.trimmed();
    if (name.isEmpty() || name.size() > MaxNameLength)
        return std::nullopt;
    // A name is one line of text: no control character, no line or paragraph separator, and
    // nothing an XML file or a PDF's title could not hold. U+FFFD stands where bytes were no
    // text, and for a half of a surrogate pair.
    const auto noText = [](char32_t c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph || c == QChar::ReplacementCharacter ||
               QChar::isNonCharacter(c);
    };
    // A letter, digit, punctuation mark or symbol leaves ink, but for the few that stand for
    // blank room: the Hangul fillers and the Braille pattern of no dots. Spaces, zero-width and
    // format characters, direction marks and combining marks alone show nothing, and a name of
    // only those would be kept as a name nobody sees.
    const auto ink = [](char32_t c) {
        constexpr char32_t Blanks[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};
        if (std::find(std::begin(Blanks), std::end(Blanks), c) != std::end(Blanks))
            return false;
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
            return true;
        default:
            return false;
        }
    };
    const QList<uint> characters = name.toUcs4();
    if (std::any_of(characters.begin(), characters.end(), noText) ||
        std::none_of(characters.begin(), characters.end(), ink))
        return std::nullopt;
    return name;
}

QString KeptPeople::nameRefusal() {
    return QCoreApplication::translate("KeptPeople",
                                       "A name of 1 to %1 characters that shows at least one "
                                       "letter or sign, with no line breaks, is needed to keep "
                                       "a person.")
        .arg(MaxNameLength);
}

const std::vector<KeptPeople::Person>& KeptPeople::people() {
    if (!m_people)
        reload();
    static const std::vector<Person> none;
    return m_people ? *m_people : none;
}

void KeptPeople::reload() {
    m_people.emplace();
    m_problem.reset();
    const auto error = change({});
    if (error)
        m_problem =
            QCoreApplication::translate("KeptPeople", "The people kept in %1 could not be read: %2")
                .arg(QDir::toNativeSeparators(m_fileName), *error);
}

// Makes the table and carries the people of the old settings file into it, in one transaction,
// and marks the database as done with them; a settings file that cannot be read now is read again
// at the next change. Once they are in the database, the people go from the settings file, unless
// some entry there could not be read or named someone twice: that group is left for its owner to
// put right, as it was.
std::optional<QString> KeptPeople::carryOver(Database& database) const {
    bool whole = true;
    bool carried = false;
    auto made = database.transaction([&]() -> std::optional<QString> {
        if (auto failed = database.run(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS people (id INTEGER PRIMARY KEY, name, birth)")))
            return failed;
        const SettingsFile old(m_oldSettingsFile);
        const auto people =
            m_oldSettingsFile.isEmpty() ? std::vector<Person>() : oldPeople(old, whole);
        if (!people)
            return std::nullopt;
        QString unread;
        const auto rows = database.rows(unread);
        if (!rows)
            return unread;
        std::vector<Person> kept;
        for (const Row& row : *rows)
            if (row.person)
                kept.push_back(*row.person);
        for (const Person& person : *people) {
            const bool twice = std::any_of(kept.begin(), kept.end(), [&](const Person& k) {
                return sameName(k.name, person.name);
            });
            whole = whole && !twice;
            if (twice)
                continue;
            if (auto failed =
                    database.run(QStringLiteral("INSERT INTO people (name, birth) VALUES (?, ?)"),
                                 {person.name, toolkit::epoch::isoText(person.birth)}))
                return failed;
            kept.push_back(person);
        }
        carried = true;
        return database.run(QStringLiteral("PRAGMA user_version = %1").arg(Version));
    });
    if (made)
        return made;
    if (carried && whole && !m_oldSettingsFile.isEmpty())
        SettingsFile(m_oldSettingsFile).removeGroup(QStringLiteral("People"));
    return std::nullopt;
}

// Opens the database when first needed, makes its table and carries the people of the old
// settings file over until that has been done once; then runs `edit`, when given, and reads the
// people as the disk holds them after it. A database that cannot be opened is tried again at the
// next change, and nothing is written to it meanwhile.
std::optional<QString>
KeptPeople::change(const std::function<std::optional<QString>(Database&)>& edit) {
    // Nobody kept yet, here or in the old settings file: a look leaves no database behind, so a
    // user who never keeps anyone finds nothing of the program's in their data folder.
    if (!m_database && !edit && !QFileInfo(m_fileName).exists() &&
        !QFileInfo(m_fileName).isSymLink()) {
        const auto old = m_oldSettingsFile.isEmpty()
                             ? std::nullopt
                             : SettingsFile(m_oldSettingsFile).values(QStringLiteral("People"));
        if (!old || old->isEmpty()) {
            m_people.emplace();
            return std::nullopt;
        }
    }
    if (!m_database) {
        auto database = std::make_unique<Database>(m_fileName);
        if (auto error = database->open())
            return error;
        m_database = std::move(database);
    }
    Database& database = *m_database;
    QString error;
    const auto version = database.version(error);
    if (!version)
        return error;
    if (*version < Version) {
        if (auto failed = carryOver(database))
            return failed;
    }
    if (edit) {
        if (auto failed = database.transaction([&] { return edit(database); }))
            return failed;
    }
    const auto rows = database.rows(error);
    if (!rows)
        return error;
    std::vector<Person> people;
    for (const Row& row : *rows) {
        if (!row.person || people.size() >= static_cast<std::size_t>(MaxPeople))
            continue;
        const bool twice = std::any_of(people.begin(), people.end(), [&](const Person& kept) {
            return sameName(kept.name, row.person->name);
        });
        if (!twice)
            people.push_back(*row.person);
    }
    m_people = std::move(people);
    return std::nullopt;
}

std::optional<KeptPeople::Person> KeptPeople::named(const QString& name) {
    const auto& all = people();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Person& person) {
        return sameName(person.name, name.trimmed());
    });
    return found == all.end() ? std::nullopt : std::make_optional(*found);
}

std::optional<KeptPeople::Person> KeptPeople::bornAt(DateValue birth) {
    const auto& all = people();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Person& person) {
        return sameMoment(person.birth, birth);
    });
    return found == all.end() ? std::nullopt : std::make_optional(*found);
}

QString KeptPeople::couldNotKeep(const QString& reason) const {
    return QCoreApplication::translate("KeptPeople", "The people could not be kept in %1: %2")
        .arg(QDir::toNativeSeparators(m_fileName), reason);
}

// The person of the same name is looked for among the rows on the disk now, not among those read
// before: another window may have kept or forgotten someone since.
std::optional<QString> KeptPeople::keep(const Person& person) {
    std::optional<QString> refused;
    const auto error = change([&](Database& database) -> std::optional<QString> {
        QString unread;
        const auto rows = database.rows(unread);
        if (!rows)
            return unread;
        const auto same = std::find_if(rows->begin(), rows->end(), [&](const Row& row) {
            return row.person && sameName(row.person->name, person.name);
        });
        const QVariantList values{person.name, toolkit::epoch::isoText(person.birth)};
        if (same != rows->end())
            return database.run(
                QStringLiteral("UPDATE people SET name = ?, birth = ? WHERE id = ?"),
                values + QVariantList{same->id});
        const auto count = std::count_if(rows->begin(), rows->end(),
                                         [](const Row& row) { return row.person.has_value(); });
        if (count >= MaxPeople) {
            refused = QCoreApplication::translate(
                          "KeptPeople",
                          "%1 people are kept, as many as can be; forget one to keep another.")
                          .arg(MaxPeople);
            return refused;
        }
        return database.run(QStringLiteral("INSERT INTO people (name, birth) VALUES (?, ?)"),
                            values);
    });
    if (refused)
        return refused;
    return error ? std::make_optional(couldNotKeep(*error)) : std::nullopt;
}

std::optional<QString> KeptPeople::forget(const QString& name) {
    const auto error = change([&](Database& database) -> std::optional<QString> {
        QString unread;
        const auto rows = database.rows(unread);
        if (!rows)
            return unread;
        for (const Row& row : *rows) {
            if (!row.person || !sameName(row.person->name, name.trimmed()))
                continue;
            if (auto failed =
                    database.run(QStringLiteral("DELETE FROM people WHERE id = ?"), {row.id}))
                return failed;
        }
        return std::nullopt;
    });
    return error ? std::make_optional(couldNotKeep(*error)) : std::nullopt;
}

} // namespace app
