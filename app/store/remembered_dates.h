#pragma once

#include "app/store/settings_file.h"
#include "chart/date_value.h"

#include <QString>

#include <memory>
#include <optional>

namespace app {

/// The three dates of the last chart drawn, kept in a settings file so that the next start can
/// draw the same chart. Only the window keeps dates: whatever builds the window without one (the
/// tests, a chart written straight to a file) reads and writes no settings at all.
///
/// The file (a SettingsFile) is read as one anybody could have written: only three ISO 8601 dates
/// in order are taken from it; anything else counts as no dates, and stays in the file as it was. ISO 8601 rather than the locale's form, so that a change of locale reads them all the
/// same.
class RememberedDates {
public:
    struct Dates {
        chart::DateValue birth = 0;
        chart::DateValue start = 0;
        chart::DateValue end = 0;
        bool operator==(const Dates&) const = default;
    };

    explicit RememberedDates(QString fileName);
    RememberedDates(const RememberedDates&) = delete;
    RememberedDates& operator=(const RememberedDates&) = delete;
    ~RememberedDates();

    /// Dates kept in the user's configuration folder (trivane/trivane.conf under
    /// $XDG_CONFIG_HOME, or ~/.config), or nothing when the system names no such folder.
    static std::unique_ptr<RememberedDates> inUserConfiguration();

    const QString& fileName() const { return m_file.fileName(); }

    /// The dates the file holds, or nothing when it holds none to trust.
    std::optional<Dates> load();
    /// Writes the dates to the disk before it returns, the whole file or nothing; the system's
    /// reason when they could not be written ("No space left on device"), or nothing. A file that
    /// cannot be read is left as it is, and its reason given.
    std::optional<QString> save(const Dates& dates);
    /// Takes the dates off the disk: the file goes once nothing else is left in it, and its
    /// folder once that is empty. The reason when the file could not be changed, or nothing.
    std::optional<QString> forget();
    /// Whether the file is there, so that there is something to forget.
    bool onDisk() const;

    /// A date as ISO 8601: 1960-03-15, with the time of day to the second when it has one.
    static QString toIso(chart::DateValue value);
    /// The date of a text toIso writes; nothing for any other text.
    static std::optional<chart::DateValue> fromIso(const QString& text);

private:
    SettingsFile m_file;
    std::optional<Dates> m_onDisk; ///< the dates last read or written, while the file holds them
};

} // namespace app
