#include "app/store/file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// Small enough that a slow device shows progress, large enough to cost nothing.
constexpr qint64 ChunkSize = qint64{64} * 1024;
// How long the window waits on a pipe's reader that takes nothing, in milliseconds: long enough
// for a reader busy with the last bytes, short enough that the window is not taken for hung.
constexpr int ReaderPatience = 2000;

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

// The one scratch file with a name that a signal would otherwise leave behind, for the handler,
// which may touch nothing but plain memory and the system's async-signal-safe calls.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): shared with a signal handler
std::array<char, PATH_MAX> scratchPath{};
std::atomic<bool> scratchNamed{false};
// Held by the writer whose scratch file the handler guards; another thread's write at the same
// moment goes unguarded rather than wait.
std::atomic<bool> guardTaken{false};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

constexpr std::array EndingSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void removeScratchAndEnd(int signal) {
    if (scratchNamed.load())
        ::unlink(scratchPath.data());
    // The signal's own ending, status and all, once the handler returns and unblocks it.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
}

// A file removed unless it is kept; while it has a name, also when SIGINT, SIGTERM or SIGHUP
// ends the process. Only signals that would end it are caught: a handler of the program's own,
// or a signal ignored (nohup), stays as it was.
class Scratch {
public:
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
        keep();
    }
    const QByteArray& path() const { return m_path; }
    void keep() {
        m_path.clear();
        if (!m_guarding)
            return;
        scratchNamed = false;
        for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
            if (m_caught[i])
                ::sigaction(EndingSignals[i], &m_before[i], nullptr);
        }
        m_guarding = false;
        guardTaken = false;
    }
    void name(QByteArray path) {
        m_path = std::move(path);
        if (!m_guarding && !guardTaken.exchange(true)) {
            m_guarding = true;
            struct sigaction handler {};
            handler.sa_handler = removeScratchAndEnd;
            sigemptyset(&handler.sa_mask);
            for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
                m_caught[i] = ::sigaction(EndingSignals[i], nullptr, &m_before[i]) == 0 &&
                              m_before[i].sa_handler == SIG_DFL &&
                              (m_before[i].sa_flags & SA_SIGINFO) == 0 &&
                              ::sigaction(EndingSignals[i], &handler, nullptr) == 0;
            }
        }
        if (!m_guarding)
            return;
        scratchNamed = false;
        if (m_path.size() < static_cast<qsizetype>(scratchPath.size())) {
            std::memcpy(scratchPath.data(), m_path.constData(),
                        static_cast<std::size_t>(m_path.size()) + 1);
            scratchNamed = true;
        }
    }

private:
    QByteArray m_path;
    bool m_guarding = false;
    std::array<struct sigaction, EndingSignals.size()> m_before{};
    std::array<bool, EndingSignals.size()> m_caught{};
};

// The mode a new file gets from open(): what the user's umask leaves of read and write for all.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The scratch file's name, whatever the target's: a target's name may take all of the file
// system's 255 bytes, and the program's name says whose a file left by a crash is.
QByteArray scratchTemplate(const QByteArray& folder) {
    return folder + "/.trivane-XXXXXX";
}

// A file of the folder with no name yet (Linux's O_TMPFILE): a process killed while writing it
// leaves nothing behind. Where the file system cannot, a hidden file with a name.
int newFileIn(const QByteArray& folder, Scratch& scratch) {
    const int nameless = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (nameless >= 0)
        return nameless;
    QByteArray name = scratchTemplate(folder);
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        scratch.name(name);
    return named;
}

// Gives a nameless file a hidden name, to be renamed over the target.
std::optional<QString> name(int descriptor, const QByteArray& folder, Scratch& scratch) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = scratchTemplate(folder);
        ::close(::mkostemp(candidate.data(), O_CLOEXEC)); // a fresh name, taken at once
        ::unlink(candidate.constData());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            scratch.name(candidate);
            return std::nullopt;
        }
        if (errno != EEXIST)
            return reasonOf(errno);
    }
    return reasonOf(EEXIST);
}

// A reader that closes its end mid-write makes the system send SIGPIPE, which ends a process
// that has not said otherwise. A window writing to a pipe would close with it: the signal is
// held back from this thread while it writes, and taken off again should the write have raised
// it, so that EPIPE is a reason like any other.
sigset_t brokenPipeOnly() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

bool brokenPipePending() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
}

class HeldBrokenPipe {
public:
    HeldBrokenPipe()
        : m_pipe(brokenPipeOnly())
        , m_pendingBefore(brokenPipePending())
        , m_held(::pthread_sigmask(SIG_BLOCK, &m_pipe, &m_before) == 0) {}
    HeldBrokenPipe(const HeldBrokenPipe&) = delete;
    HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;
    ~HeldBrokenPipe() {
        if (!m_held)
            return;
        if (!m_pendingBefore) {
            const timespec none{};
            while (::sigtimedwait(&m_pipe, nullptr, &none) == SIGPIPE) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }

private:
    sigset_t m_pipe{};
    sigset_t m_before{};
    bool m_pendingBefore = false;
    bool m_held = false;
};

// To the last byte; with `patience` (in milliseconds, -1 for none) a pipe or device that takes
// nothing for that long is given up on. Each piece it is then given fits in what poll() found
// free, so that no write waits.
std::optional<QString> writeAll(int descriptor, const QByteArray& bytes, int patience) {
    struct stat kind {};
    const bool bounded = patience >= 0 && ::fstat(descriptor, &kind) == 0 && !S_ISREG(kind.st_mode);
    const qint64 piece = bounded ? qint64{PIPE_BUF} : ChunkSize;
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        if (bounded) {
            pollfd ready{descriptor, POLLOUT, 0};
            const int answer = ::poll(&ready, 1, patience);
            if (answer < 0 && errno == EINTR)
                continue;
            if (answer < 0)
                return reasonOf(errno);
            if (answer == 0)
                return QCoreApplication::translate(
                    "FileWriter", "What reads this named pipe or device stopped taking the bytes.");
        }
        const auto written =
            ::write(descriptor, data, static_cast<std::size_t>(std::min(left, piece)));
        if (written < 0) {
            if (errno == EINTR || (bounded && errno == EAGAIN))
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

int patienceOf(PipeReader pipeReader) {
    return pipeReader == PipeReader::Required ? ReaderPatience : -1;
}

std::optional<QString> replaceWhole(const QString& target, const QByteArray& bytes) {
    const QFileInfo info(target);
    const QByteArray path = QFile::encodeName(target);
    // In the target's own folder: a rename within one file system is atomic.
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    Scratch scratch;
    Descriptor file(newFileIn(folder, scratch));
    if (file.get() < 0)
        return reasonOf(errno);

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
    if (auto error = writeAll(file.get(), bytes, -1))
        return error;
    // The bytes on the disk before the name moves: after a crash the name holds the old file or
    // the whole new one.
    if (::fsync(file.get()) != 0)
        return reasonOf(errno);
    if (scratch.path().isEmpty()) {
        if (auto error = name(file.get(), folder, scratch))
            return error;
    }
    if (auto error = file.close())
        return error;
    if (::rename(scratch.path().constData(), path.constData()) != 0)
        return reasonOf(errno);
    scratch.keep();
    // The rename itself on the disk; a folder that cannot be synced has nothing to lose.
    const Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return std::nullopt;
}

// The descriptor a name stands for when it names one of the process's own: /dev/stdout,
// /dev/fd/3, /proc/self/fd/3 or /proc/<this process>/fd/3. Opening such a name opens the file
// anew, at its start and cut to nothing, where the shell meant the descriptor it set up.
std::optional<int> ownDescriptorNamed(const QString& fileName) {
    static const QRegularExpression names(QStringLiteral(
        R"(^/(?:dev/(?:std(in|out|err)|fd/([0-9]+))|proc/(self|thread-self|[0-9]+)/fd/([0-9]+))$)"));
    const QRegularExpressionMatch match = names.match(QDir::cleanPath(fileName));
    if (!match.hasMatch())
        return std::nullopt;
    const QString standard = match.captured(1);
    if (standard == QLatin1String("in"))
        return STDIN_FILENO;
    if (standard == QLatin1String("out"))
        return STDOUT_FILENO;
    if (standard == QLatin1String("err"))
        return STDERR_FILENO;
    const QString process = match.captured(3);
    if (!process.isEmpty() && process != QLatin1String("self") &&
        process != QLatin1String("thread-self") && process.toLongLong() != ::getpid())
        return std::nullopt;
    bool read = false;
    const int descriptor = (process.isEmpty() ? match.captured(2) : match.captured(4)).toInt(&read);
    return read ? std::optional<int>(descriptor) : std::nullopt;
}

} // namespace

std::optional<QString> writeToDescriptor(int descriptor, const QByteArray& bytes) {
    return writeAll(descriptor, bytes, -1);
}

std::optional<QString> writeFileWhole(const QString& fileName, const QByteArray& bytes,
                                      PipeReader pipeReader) {
    // The command line, like any tool in a pipeline, ends quietly on a reader gone.
    std::optional<HeldBrokenPipe> heldBrokenPipe;
    if (pipeReader == PipeReader::Required)
        heldBrokenPipe.emplace();
    if (const auto descriptor = ownDescriptorNamed(fileName)) {
        if (::fcntl(*descriptor, F_GETFL) < 0)
            return reasonOf(errno);
        return writeAll(*descriptor, bytes, patienceOf(pipeReader));
    }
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
    // may ever take its place. Opened without O_CREAT, so it is never made. Where a reader is
    // required, a pipe opened without waiting fails at once when there is none.
    const int waiting = pipeReader == PipeReader::Required ? O_NONBLOCK : 0;
    Descriptor device(::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | waiting));
    if (device.get() < 0) {
        if (errno == ENXIO && S_ISFIFO(target.st_mode))
            return QCoreApplication::translate("FileWriter", "Nothing is reading this named pipe.");
        return reasonOf(errno);
    }
    if (waiting != 0)
        ::fcntl(device.get(), F_SETFL, ::fcntl(device.get(), F_GETFL) & ~O_NONBLOCK);
    if (auto error = writeAll(device.get(), bytes, patienceOf(pipeReader)))
        return error;
    return device.close();
}

} // namespace app
