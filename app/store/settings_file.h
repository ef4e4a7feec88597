#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace app {

/// The program's settings file, an INI text. Each part of the program owns a group of it and
/// changes only that group; every write goes through here, so that the file is written whole or
/// not at all and every other line stays as it was, byte for byte.
///
/// The file is read as one anybody could have written, line by line: a line that is no text (a
/// byte that is not UTF-8, a control character, a stray NUL) costs that line and nothing else. A
/// file that cannot be read (no permission, no regular file, far too large) is never written
/// over nor removed: what it holds may be all a user kept, and it reads again once its owner has
/// put it right. QSettings is not used: it writes through a copy in the temporary folder, loses
/// the error of its last write, and reads a whole file or nothing.
class SettingsFile final {
public:
    /// The most of a file that is read. A file larger than this is no file of ours: the most
    /// people ever kept in it, with the longest names in the widest characters, took some
    /// 250 KiB. Only its beginning is read, and nothing is written to it.
    static constexpr qint64 MaxFileSize = qint64{1024} * 1024;

    using Values = QList<QPair<QString, QString>>;

    explicit SettingsFile(QString fileName);

    /// trivane/trivane.conf in the user's configuration folder ($XDG_CONFIG_HOME, or ~/.config);
    /// empty when the system names no such folder.
    static QString inUserConfiguration();

    const QString& fileName() const { return m_fileName; }
    /// Whether anything is there under the file's name.
    bool onDisk() const;

    /// Why the file can be neither read whole nor written ("Permission denied"), or nothing when
    /// it can be, or is not there.
    std::optional<QString> problem() const;

    /// The keys and values of one group as they stand in the file, not unquoted nor unescaped,
    /// in the order of the file; lines that are no text are left out. Empty when there is no
    /// file or no such group; nothing when the file is there but cannot be read at all.
    std::optional<Values> values(const QString& group) const;
    /// The same, by key: the last of a key written twice.
    std::optional<QHash<QString, QString>> plainValues(const QString& group) const;

    /// Puts the values in the group in place of those of the same keys, creating the file and
    /// its folder: every other line stays as it was. The system's reason when it could not be
    /// written ("No space left on device") or the file could not be read, or nothing.
    std::optional<QString> replaceGroup(const QString& group, const Values& values) const;
    /// Takes the keys out of the group: the file goes once nothing else is left in it, and its
    /// folder once that is empty. The reason when it could not, as replaceGroup gives it.
    std::optional<QString> removeKeys(const QString& group, const QStringList& keys) const;
    /// Takes the whole group out of the file, as removeKeys does.
    std::optional<QString> removeGroup(const QString& group) const;

    /// A value as QSettings writes a string: quoted or not, with its backslash escapes; nothing
    /// for a value that holds no single string (a list, a serialised object, an open quote).
    static std::optional<QString> stringOf(const QString& written);

private:
    struct Read {
        QByteArray bytes;
        std::optional<QString> problem; ///< why it cannot be written, though it was read
    };
    /// The file's bytes (none when it is not there), at most MaxFileSize of them; nothing when
    /// it cannot be read at all.
    std::optional<Read> read() const;
    std::optional<QString> rewrite(const QString& group, const QStringList& keys,
                                   const std::optional<Values>& values) const;

    QString m_fileName;
};

} // namespace app
