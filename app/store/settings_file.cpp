#include "app/store/settings_file.h"

#include "app/store/file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace app {

namespace {

// A settings file is text. QSettings reads past bytes that are none and keeps the keys around
// them, so a file with binary junk in it (a disk error, a crash of another writer) would
// otherwise pass for a good one.
bool isText(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t';
    });
}

} // namespace

SettingsFile::SettingsFile(QString fileName)
    : m_fileName(std::move(fileName)) {}

QString SettingsFile::inUserConfiguration() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/trivane/trivane.conf");
}

bool SettingsFile::onDisk() const {
    return QFileInfo::exists(m_fileName);
}

std::optional<QByteArray> SettingsFile::trustedBytes() const {
    const QFileInfo info(m_fileName);
    if (!info.isFile() || info.size() > MaxFileSize)
        return std::nullopt;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize || !isText(bytes))
        return std::nullopt;
    return bytes;
}

// QSettings keeps every file it has read in a cache of its own, and takes a file from there again
// while its size and time are unchanged: a file rewritten within one tick of the file system's
// clock, as two quick changes of a name of one length make it, would read as it was before. The
// trusted bytes are read here through a copy under a name that nothing has read before, which
// also makes what is read the very bytes that were checked.
std::unique_ptr<QSettings> SettingsFile::open() const {
    const std::optional<QByteArray> bytes = onDisk() ? trustedBytes() : QByteArray();
    if (!bytes)
        return nullptr;
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return nullptr;
    QFile copy(scratch.filePath(QStringLiteral("trivane.conf")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(*bytes) != bytes->size() || !copy.flush())
        return nullptr;
    copy.close();
    // QSettings reads the whole file as it is made, and a reader never writes it back.
    auto settings = std::make_unique<QSettings>(copy.fileName(), QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
}

std::optional<QHash<QString, QString>> SettingsFile::plainValues(const QString& group) const {
    QHash<QString, QString> values;
    if (!onDisk())
        return values;
    const auto bytes = trustedBytes();
    if (!bytes)
        return std::nullopt;
    const QString text = QString::fromUtf8(*bytes);
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == header;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inGroup && equals > 0)
            values.insert(line.left(equals).trimmed().toString(),
                          line.mid(equals + 1).trimmed().toString());
    }
    return values;
}

// QSettings writes its file through Qt's buffered files, which lose the error of their last
// write: on a full disk it would report success over a truncated file. It edits a copy in a
// private folder here, and the whole file then takes the place of the old one.
std::optional<QString>
SettingsFile::rewrite(const std::function<void(QSettings&)>& change) const {
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // Whatever is in its place and is no settings file of ours (a pipe, a link to a device)
    // goes, rather than be carried over or written to.
    if (!open())
        QFile::remove(m_fileName);
    QByteArray old;
    if (QFileInfo(m_fileName).isFile()) {
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        old = file.read(MaxFileSize);
    }
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return scratch.errorString();
    const QString copy = scratch.filePath(QStringLiteral("trivane.conf"));
    if (auto error = writeFileWhole(copy, old))
        return error;
    {
        QSettings settings(copy, QSettings::IniFormat);
        change(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return QFile(copy).errorString();
    }
    QFile edited(copy);
    if (!edited.open(QIODevice::ReadOnly))
        return edited.errorString();
    return writeFileWhole(m_fileName, edited.readAll());
}

void SettingsFile::removeGroup(const QString& group) const {
    if (!onDisk()) {
        QDir().rmdir(QFileInfo(m_fileName).absolutePath());
        return;
    }
    bool empty = true;
    if (const auto settings = open()) {
        // Read only: what else the file holds stays, in a file written whole.
        const QStringList keys = settings->allKeys();
        empty = std::all_of(keys.begin(), keys.end(), [&group](const QString& key) {
            return key.startsWith(group + QLatin1Char('/'));
        });
        if (!empty)
            rewrite([&group](QSettings& kept) { kept.remove(group); });
    }
    // A file left with nothing in it, or one that could not be read, is no use to keep.
    if (empty)
        QFile::remove(m_fileName);
    QDir().rmdir(QFileInfo(m_fileName).absolutePath());
}

} // namespace app
