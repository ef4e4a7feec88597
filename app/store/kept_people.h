#pragma once

#include "app/store/settings_file.h"
#include "chart/date_value.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace app {

/// People kept by name with their dates of birth, in the settings file the remembered dates live
/// in (a group of its own, which nothing else writes), so that a chart can be drawn again for
/// someone by name: from the birth box, the chart's menu or the command line.
///
/// Nothing is read until a person is first asked for: the window starts without reading them.
/// Each entry on the disk is read as one anybody could have written: an entry with no name or no
/// date, a name that is no name (empty, too long, with control characters, a second one of the
/// same name) or a date that is not in the ISO 8601 form the program writes, within the years a
/// date box reads, is skipped, and the good entries around it are kept. Names compare without
/// regard to case.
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

    explicit KeptPeople(QString fileName);

    /// People kept in the user's configuration folder, beside the remembered dates; null when
    /// the system names no such folder.
    static std::unique_ptr<KeptPeople> inUserConfiguration();

    const QString& fileName() const { return m_file.fileName(); }
    /// Whether the file has been read yet: nothing asked for a person so far.
    bool read() const { return m_people.has_value(); }

    /// Every person kept, in the order they were first kept; read from the disk when first asked.
    const std::vector<Person>& people();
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

    /// Keeps a person, in place of one of the same name, and writes the file before it returns.
    /// The reason in the user's words when the person was not kept (the list is full, the file
    /// could not be written), or nothing.
    std::optional<QString> keep(const Person& person);
    /// Takes the person of that name off the list and the disk; the reason when the file could
    /// not be written, or nothing.
    std::optional<QString> forget(const QString& name);

private:
    std::vector<Person> load() const;
    std::optional<QString> save(const std::vector<Person>& people);

    SettingsFile m_file;
    std::optional<std::vector<Person>> m_people; ///< as on the disk, once read
};

} // namespace app
