#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace app {

/// Every file the program writes goes through here, so that a write is a transaction: the bytes
/// go to a new file beside the target, which is flushed to the disk and checked, and only then
/// takes the target's name. A full disk, a killed process or a failing device therefore leaves
/// the old file as it was. Qt's buffered files lose the error of their last flush (QSaveFile
/// then commits a truncated file), so the writes are the system's own, each one checked.
///
/// A target that is no regular file, a device or a named pipe (/dev/stdout, a pipe to another
/// program), is written straight through and never replaced by a file; a symbolic link to a
/// regular file has its target replaced.

/// Writes `bytes` to the file whole or not at all. Returns the system's reason when it could not
/// ("No space left on device"), or nothing.
std::optional<QString> writeFileWhole(const QString& fileName, const QByteArray& bytes);

/// Writes `bytes` to an open descriptor, such as standard output, to the last byte. Returns the
/// system's reason when it could not, or nothing.
std::optional<QString> writeToDescriptor(int descriptor, const QByteArray& bytes);

} // namespace app
