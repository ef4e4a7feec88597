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
/// The new file has no name while it is written where the file system allows it (Linux's
/// O_TMPFILE), so that even a process killed outright leaves nothing behind. Elsewhere (FUSE,
/// network shares, many USB sticks) it has a short hidden name, short so that a target's name may
/// be as long as the file system allows, and SIGINT, SIGTERM and SIGHUP remove it before they end
/// the process.
///
/// A target that is no regular file, a device or a named pipe (a pipe to another program), is
/// written straight through and never replaced by a file; a symbolic link to a regular file has
/// its target replaced. A name of one of the process's own descriptors (/dev/stdout, /dev/fd/3,
/// /proc/self/fd/3) is written through that descriptor, where it stands, as the shell's
/// redirections do: `>> log` is appended to and `{ echo header; …; } > file` keeps the header.

/// What a write does with a named pipe that nothing reads.
enum class PipeReader {
    WaitFor,  ///< waits for it, as `cat` would: a script's reader may start after the writer
    Required, ///< refuses at once with a reason, and gives up on a reader that stops reading
};

/// Writes `bytes` to the file whole or not at all. Returns the system's reason when it could not
/// ("No space left on device"), or nothing.
std::optional<QString> writeFileWhole(const QString& fileName, const QByteArray& bytes,
                                      PipeReader pipeReader = PipeReader::WaitFor);

/// Writes `bytes` to an open descriptor, such as standard output, to the last byte. Returns the
/// system's reason when it could not, or nothing.
std::optional<QString> writeToDescriptor(int descriptor, const QByteArray& bytes);

} // namespace app
