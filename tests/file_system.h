#pragma once

// Real faults of the file system for the tests of what the program keeps: files whose modes are
// obeyed as any user obeys them, and a file system that is full.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root reads and writes any file whatever its mode. Without these two capabilities in effect it
// obeys the mode as any user does, so that an unreadable file is unreadable here too, whoever
// runs the test. Nothing changes for a user who never had them.
class FileModesObeyed {
public:
    FileModesObeyed() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~FileModesObeyed() {
        if (!m_changed)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, m_saved);
    }
    FileModesObeyed(const FileModesObeyed&) = delete;
    FileModesObeyed& operator=(const FileModesObeyed&) = delete;

private:
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};

// A small tmpfs mounted over a folder (root alone may mount one), unmounted again at the end.
class SmallFileSystem {
public:
    explicit SmallFileSystem(QString folder, const char* size = "64k")
        : m_folder(std::move(folder)) {
        QDir().mkpath(m_folder);
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {"-t", "tmpfs", "-o", QStringLiteral("size=%1").arg(size),
                                       "trivane-test", m_folder}) == 0;
    }
    ~SmallFileSystem() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    /// Fills what room is left with a file of its own; false when that could not be made.
    bool fill() const {
        const QByteArray filler = QFile::encodeName(m_folder + "/filler");
        const int fill = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fill < 0)
            return false;
        const QByteArray zeros(4096, '\0');
        while (::write(fill, zeros.constData(), static_cast<std::size_t>(zeros.size())) > 0) {
        }
        ::close(fill);
        return true;
    }
    /// Gives the room back.
    bool empty() const { return QFile::remove(m_folder + "/filler"); }

private:
    QString m_folder;
    bool m_mounted = false;
};
