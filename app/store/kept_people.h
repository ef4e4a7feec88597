#pragma once

#include "chart/date_value.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

/// People kept by name with their dates of birth, so that a chart can be drawn again for someone
/// by name: from the birth box, the chart's menu or the command line.
///
/// They are what a user keeps, not settings: an SQLite database in the user's data folder, where
/// each change is a transaction on what is on the disk now, so that two windows, or a window and
/// the command line, keeping and forgetting at the same time lose nothing; a damaged row costs
/// that row alone; and a full disk or a full temporary folder leaves the database as it was. A
/// database that cannot be opened or read is never removed nor written over: the reason is given,
/// and nothing is written until it reads again.
///
/// Nothing is opened until a person is first asked for: the window starts without the database
/// and without loading Qt's SQL driver. People kept in the settings file by earlier versions are
/// carried into the database when it is first made.
///
/// Each row is read as one anybody could have written: a row with no name or no date, a name
/// that is no name (see nameOf; a second one of the same name) or a date that is not in the ISO
/// 8601 form the program writes, within the years a date box reads, is skipped and left as it
/// is. Names compare without regard to case.
class KeptPeople final {
public:
    struct Person {
        QString name;
        chart::DateValue birth = 0;
    };

    /// At most this many people are kept; one more is refused.
    static constexpr int MaxPeople = 500;
    /// A name is at most this many characters, once its spaces around are trimmed.
    static constexpr int MaxNameLength = 100;

    /// People kept in the database `databaseFile`; `oldSettingsFile`, when given, is where an
    /// earlier version kept them, carried over once.
    explicit KeptPeople(QString databaseFile, QString oldSettingsFile = {});
    ~KeptPeople();
    KeptPeople(const KeptPeople&) = delete;
    KeptPeople& operator=(const KeptPeople&) = delete;

    /// trivane/people.sqlite in the user's data folder ($XDG_DATA_HOME, or ~/.local/share).
    static QString inUserDataFolder();
    /// People kept in the user's data folder, carried over from the settings file; null when the
    /// system names no such folder.
    static std::unique_ptr<KeptPeople> inUserData();

    const QString& fileName() const { return m_fileName; }
    /// Whether the people have been read yet: nothing asked for a person so far.
    bool read() const { return m_people.has_value(); }

    /// Every person kept, in the order they were first kept; read from the disk when first
    /// asked, and again after every change made here.
    const std::vector<Person>& people();
    /// Reads the people from the disk again, as another window or the command line left them.
    void reload();
    /// Why the people could not be read from the disk, in the user's words; nothing when they
    /// could, or nothing was read yet.
    const std::optional<QString>& problem() const { return m_problem; }

    /// The person of that name, in any case; nothing when none is kept.
    std::optional<Person> named(const QString& name);
    /// The person born at that moment, the first kept if several; nothing when none is.
    std::optional<Person> bornAt(chart::DateValue birth);

    /// The name as kept: trimmed; nothing when it is empty, too long, holds a line break or a
    /// control character, or shows nothing (spaces, zero-width and format characters, direction
    /// marks and combining marks alone).
    static std::optional<QString> nameOf(const QString& text);
    /// Why a text nameOf refuses is no name, in the user's words.
    static QString nameRefusal();

    /// Keeps a person, in place of one of the same name, and writes the database before it
    /// returns. The reason in the user's words when the person was not kept (the list is full,
    /// the database could not be read or written), or nothing.
    std::optional<QString> keep(const Person& person);
    /// Takes the person of that name off the list and the disk; the reason when the database
    /// could not be changed, or nothing.
    std::optional<QString> forget(const QString& name);

private:
    class Database;

    std::optional<QString> change(const std::function<std::optional<QString>(Database&)>& edit);
    std::optional<QString> carryOver(Database& database) const;
    QString couldNotKeep(const QString& reason) const;

    QString m_fileName;
    QString m_oldSettingsFile;
    std::unique_ptr<Database> m_database;        ///< open once first needed
    std::optional<std::vector<Person>> m_people; ///< as on the disk, once read
    std::optional<QString> m_problem;
};

} // namespace app
