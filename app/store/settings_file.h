#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace app {

/// The program's one settings file, which the remembered dates and the kept people share. Each
/// of them owns a group of its own and changes only that group; every write goes through here,
/// so that the file is written whole or not at all and the other group stays as it was.
///
/// The file is read as one anybody could have written: only a small regular text file is opened
/// (a pipe put in its place would never end, a device never stop, and QSettings would read past
/// bytes that are no text and keep the keys around them).
class SettingsFile final {
public:
    /// A file larger than this is no file of ours: the most people kept, with the longest names
    /// in the widest characters, take some 250 KiB.
    static constexpr qint64 MaxFileSize = qint64{1024} * 1024;

    explicit SettingsFile(QString fileName);

    /// trivane/trivane.conf in the user's configuration folder ($XDG_CONFIG_HOME, or ~/.config);
    /// empty when the system names no such folder.
    static QString inUserConfiguration();

    const QString& fileName() const { return m_fileName; }
    /// Whether the file is there.
    bool onDisk() const;

    /// The settings in the file (empty ones when there is no file), or null when the file is
    /// there but is no settings file to trust.
    std::unique_ptr<QSettings> open() const;
    /// The values of the keys of one group as they stand in the file, not unquoted nor unescaped:
    /// for values that need neither, such as ISO 8601 dates, read without making QSettings parse
    /// everything else the file holds (the people kept make it long). Empty when there is no
    /// file, nothing when it is there but is no settings file to trust.
    std::optional<QHash<QString, QString>> plainValues(const QString& group) const;
    /// Makes a change to the settings and writes the whole file anew, creating its folder; the
    /// system's reason when it could not be written ("No space left on device"), or nothing.
    /// A file that could not be trusted is replaced rather than carried over.
    std::optional<QString> rewrite(const std::function<void(QSettings&)>& change) const;
    /// Takes a group out of the file: the file goes once nothing else is left in it (or it could
    /// not be read), and its folder once that is empty.
    void removeGroup(const QString& group) const;

private:
    /// The file's bytes when it is a small regular text file; nothing otherwise.
    std::optional<QByteArray> trustedBytes() const;

    QString m_fileName;
};

} // namespace app
