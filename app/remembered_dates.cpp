#include "app/remembered_dates.h"

#include "app/file_writer.h"
#include "toolkit/date_epoch.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

using chart::DateValue;

namespace {

const QString Group = QStringLiteral("LastChart");
const std::array<QString, 3> Keys{QStringLiteral("birth"), QStringLiteral("start"),
                                  QStringLiteral("end")};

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

RememberedDates::RememberedDates(QString fileName)
    : m_fileName(std::move(fileName)) {}

RememberedDates::~RememberedDates() = default;

std::unique_ptr<RememberedDates> RememberedDates::inUserConfiguration() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return nullptr;
    return std::make_unique<RememberedDates>(folder + QStringLiteral("/trivane/trivane.conf"));
}

std::unique_ptr<QSettings> RememberedDates::open() const {
    const QFileInfo info(m_fileName);
    if (info.exists()) {
        if (!info.isFile() || info.size() > MaxFileSize)
            return nullptr;
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly) || !isText(file.read(MaxFileSize + 1)))
            return nullptr;
    }
    auto settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
}

std::optional<RememberedDates::Dates> RememberedDates::load() {
    m_onDisk.reset();
    const auto settings = open();
    if (!settings)
        return std::nullopt;
    std::array<DateValue, 3> values{};
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        // A list, a number or a serialised object written in place of a date is no date.
        const QVariant value = settings->value(Group + QLatin1Char('/') + Keys[i]);
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        const auto date = fromIso(value.toString());
        if (!date)
            return std::nullopt;
        values[i] = *date;
    }
    if (!(values[0] <= values[1] && values[1] <= values[2]))
        return std::nullopt;
    m_onDisk = Dates{values[0], values[1], values[2]};
    return m_onDisk;
}

// QSettings writes its file through Qt's buffered files, which lose the error of their last
// write: on a full disk it would report success over a truncated file. It edits a copy in a
// private folder here, and the whole file then takes the place of the old one.
std::optional<QString>
RememberedDates::rewrite(const std::function<void(QSettings&)>& change) const {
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

std::optional<QString> RememberedDates::save(const Dates& dates) {
    if (m_onDisk == dates && onDisk())
        return std::nullopt;
    m_onDisk.reset();
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // Whatever is in its place and is no settings file of ours (a pipe, a link to a device)
    // goes, rather than be carried over or written to.
    if (!open())
        QFile::remove(m_fileName);
    auto error = rewrite([&dates](QSettings& settings) {
        settings.remove(Group);
        settings.beginGroup(Group);
        settings.setValue(Keys[0], toIso(dates.birth));
        settings.setValue(Keys[1], toIso(dates.start));
        settings.setValue(Keys[2], toIso(dates.end));
        settings.endGroup();
    });
    if (error)
        return error;
    m_onDisk = dates;
    return std::nullopt;
}

void RememberedDates::forget() {
    m_onDisk.reset();
    if (!QFileInfo::exists(m_fileName)) {
        QDir().rmdir(QFileInfo(m_fileName).absolutePath());
        return;
    }
    bool empty = true;
    if (const auto settings = open()) {
        // Read only: what else the file holds stays, in a file written whole.
        const QStringList keys = settings->allKeys();
        empty = std::all_of(keys.begin(), keys.end(), [](const QString& key) {
            return key.startsWith(Group + QLatin1Char('/'));
        });
        if (!empty)
            rewrite([](QSettings& kept) { kept.remove(Group); });
    }
    // A file left with nothing in it, or one that could not be read, is no use to keep.
    if (empty)
        QFile::remove(m_fileName);
    QDir().rmdir(QFileInfo(m_fileName).absolutePath());
}

bool RememberedDates::onDisk() const {
    return QFileInfo::exists(m_fileName);
}

// Rounded to the second and carried into the date, as the window writes dates.
QString RememberedDates::toIso(DateValue value) {
    return toolkit::epoch::isoText(value);
}

std::optional<DateValue> RememberedDates::fromIso(const QString& text) {
    return toolkit::epoch::fromIsoText(text);
}
