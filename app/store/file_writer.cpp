#include "app/store/file_writer.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// Small enough that a slow device shows progress, large enough to cost nothing.
constexpr qint64 ChunkSize = qint64{64} * 1024;

QString reasonOf(int error) {
    return qt_error_string(error);
}

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    int get() const { return m_descriptor; }
    /// Closes it, with the error a delayed write may report only here.
    std::optional<QString> close() {
        const int descriptor = std::exchange(m_descriptor, -1);
        if (::close(descriptor) != 0 && errno != EINTR)
            return reasonOf(errno);
        return std::nullopt;
    }

private:
    int m_descriptor;
};

// A file removed unless it is kept.
class Scratch {
public:
    explicit Scratch(QByteArray path)
        : m_path(std::move(path)) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    void keep() { m_path.clear(); }
    void rename(QByteArray path) { m_path = std::move(path); }

private:
    QByteArray m_path;
};

// The mode a new file gets from open(): what the user's umask leaves of read and write for all.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file of the folder with no name yet (Linux's O_TMPFILE): a process killed while writing it
// leaves nothing behind. Where the file system cannot, a hidden file of its own name.
struct NewFile {
    int descriptor = -1;
    QByteArray name; ///< empty while it has none
};

NewFile newFileIn(const QByteArray& folder, const QByteArray& scratchName) {
    const int nameless = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (nameless >= 0)
        return {nameless, {}};
    QByteArray name = scratchName;
    return {::mkostemp(name.data(), O_CLOEXEC), name};
}

// Gives a nameless file the hidden name, to be renamed over the target.
std::optional<QString> name(int descriptor, QByteArray& scratchName) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = scratchName;
        ::close(::mkostemp(candidate.data(), O_CLOEXEC)); // a fresh name, taken at once
        ::unlink(candidate.constData());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            scratchName = candidate;
            return std::nullopt;
        }
        if (errno != EEXIST)
            return reasonOf(errno);
    }
    return reasonOf(EEXIST);
}

std::optional<QString> replaceWhole(const QString& target, const QByteArray& bytes) {
    const QFileInfo info(target);
    const QByteArray path = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // Hidden, in the target's own folder: a rename within one file system is atomic.
    QByteArray scratchName = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const NewFile made = newFileIn(folder, scratchName);
    Descriptor file(made.descriptor);
    if (file.get() < 0)
        return reasonOf(errno);
    Scratch scratch(made.name);

    struct stat old {};
    if (::stat(path.constData(), &old) == 0) {
        // The new file takes the old one's permissions and, where allowed, its owner.
        ::fchmod(file.get(), old.st_mode & 07777);
        if (::fchown(file.get(), old.st_uid, old.st_gid) != 0) {
            // Not ours to give away: the file stays the writer's.
        }
    } else {
        ::fchmod(file.get(), newFileMode());
    }
    if (auto error = writeToDescriptor(file.get(), bytes))
        return error;
    // The bytes on the disk before the name moves: after a crash the name holds the old file or
    // the whole new one.
    if (::fsync(file.get()) != 0)
        return reasonOf(errno);
    if (made.name.isEmpty()) {
        if (auto error = name(file.get(), scratchName))
            return error;
        scratch.rename(scratchName);
    } else {
        scratchName = made.name;
    }
    if (auto error = file.close())
        return error;
    if (::rename(scratchName.constData(), path.constData()) != 0)
        return reasonOf(errno);
    scratch.keep();
    // The rename itself on the disk; a folder that cannot be synced has nothing to lose.
    const Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return std::nullopt;
}

} // namespace

std::optional<QString> writeToDescriptor(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const auto written =
            ::write(descriptor, data, static_cast<std::size_t>(std::min(left, ChunkSize)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return reasonOf(errno);
        }
        if (written == 0)
            return reasonOf(ENOSPC);
        data += written;
        left -= written;
    }
    return std::nullopt;
}

std::optional<QString> writeFileWhole(const QString& fileName, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(fileName);
    struct stat target {};
    if (::stat(path.constData(), &target) != 0) {
        if (errno != ENOENT)
            return reasonOf(errno);
        // A name not taken yet, or a link to nothing, which then becomes the file.
        return replaceWhole(fileName, bytes);
    }
    if (S_ISDIR(target.st_mode))
        return reasonOf(EISDIR);
    if (S_ISREG(target.st_mode)) {
        // Through any links to the file itself, so that a link stays a link.
        return replaceWhole(QFileInfo(fileName).canonicalFilePath(), bytes);
    }
    // A device, a named pipe, a socket: what reads it takes the bytes as they come, and no file
    // may ever take its place. Opened without O_CREAT, so it is never made.
    Descriptor device(::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (device.get() < 0)
        return reasonOf(errno);
    if (auto error = writeToDescriptor(device.get(), bytes))
        return error;
    return device.close();
}

} // namespace app
