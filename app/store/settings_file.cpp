#include "app/store/settings_file.h"

#include "app/store/file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace app {

namespace {

// A line of the file as text, or nothing when it is none: QSettings would read past such bytes
// and keep the keys around them, so a line with binary junk in it (a disk error, a crash of
// another writer, an editor saving in another encoding) could otherwise pass for a good one.
std::optional<QString> textOf(const QByteArray& line) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(line);
    if (decoder.hasError())
        return std::nullopt;
    const bool clean = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\r' && c != u'\t';
    });
    return clean ? std::make_optional(text) : std::nullopt;
}

// The group a line opens, as "[LastChart]" does; nothing for any other line.
std::optional<QString> groupOpenedBy(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return std::nullopt;
    return QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2));
}

// Whether a line under the group being changed goes: a key of those given (any line, when none
// are), or a blank.
bool ownedLine(const QByteArray& line, const QStringList& keys) {
    if (keys.isEmpty() || line.trimmed().isEmpty())
        return true;
    const auto text = textOf(line);
    return text && keys.contains(text->section(u'=', 0, 0).trimmed());
}

QString tooLarge() {
    return QCoreApplication::translate("app::SettingsFile",
                                       "The file is larger than %1 KiB, more than any of ours.")
        .arg(SettingsFile::MaxFileSize / 1024);
}

QString noFile() {
    return QCoreApplication::translate("app::SettingsFile",
                                       "Something other than a file is there.");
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
    const QFileInfo info(m_fileName);
    return info.exists() || info.isSymLink();
}

// A pipe put in the file's place would never end and a device never stop: only a regular file
// is opened.
std::optional<SettingsFile::Read> SettingsFile::read() const {
    if (!onDisk())
        return Read{};
    const QFileInfo info(m_fileName);
    if (!info.isFile())
        return std::nullopt;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Read read{file.read(MaxFileSize + 1), std::nullopt};
    if (read.bytes.size() > MaxFileSize) {
        // Up to the last whole line: a name or a date cut short is none.
        read.bytes.truncate(read.bytes.lastIndexOf('\n', MaxFileSize - 1) + 1);
        read.problem = tooLarge();
    } else if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return read;
}

std::optional<QString> SettingsFile::problem() const {
    if (!onDisk())
        return std::nullopt;
    if (const auto bytes = read())
        return bytes->problem;
    if (!QFileInfo(m_fileName).isFile())
        return noFile();
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly))
        static_cast<void>(file.read(MaxFileSize + 1));
    return file.errorString();
}

std::optional<SettingsFile::Values> SettingsFile::values(const QString& group) const {
    const auto file = read();
    if (!file)
        return std::nullopt;
    Values values;
    bool inGroup = false;
    for (const QByteArray& line : file->bytes.split('\n')) {
        if (const auto opened = groupOpenedBy(line)) {
            inGroup = *opened == group;
            continue;
        }
        const auto text = inGroup ? textOf(line) : std::nullopt;
        if (!text)
            continue;
        const qsizetype equals = text->indexOf(u'=');
        if (equals > 0)
            values.append({text->left(equals).trimmed(), text->mid(equals + 1).trimmed()});
    }
    return values;
}

std::optional<QHash<QString, QString>> SettingsFile::plainValues(const QString& group) const {
    const auto listed = values(group);
    if (!listed)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const auto& [key, value] : *listed)
        values.insert(key, value);
    return values;
}

std::optional<QString> SettingsFile::replaceGroup(const QString& group,
                                                  const Values& values) const {
    QStringList keys;
    for (const auto& [key, value] : values)
        keys.append(key);
    return rewrite(group, keys, values);
}

std::optional<QString> SettingsFile::removeKeys(const QString& group,
                                                const QStringList& keys) const {
    if (!onDisk()) {
        QDir().rmdir(QFileInfo(m_fileName).absolutePath());
        return std::nullopt;
    }
    return rewrite(group, keys, std::nullopt);
}

std::optional<QString> SettingsFile::removeGroup(const QString& group) const {
    return removeKeys(group, {});
}

// The keys' lines go from the group, and the values given come right after its heading (or in a
// group of their own at the end); every other line is written back as it was read, whatever it
// holds, the group's heading too while anything is left under it.
std::optional<QString> SettingsFile::rewrite(const QString& group, const QStringList& keys,
                                             const std::optional<Values>& values) const {
    const auto file = read();
    if (!file || file->problem)
        return problem();
    QByteArray added;
    if (values) {
        added = '[' + group.toUtf8() + "]\n";
        for (const auto& [key, value] : *values)
            added += key.toUtf8() + '=' + value.toUtf8() + '\n';
    }
    QList<QByteArray> lines = file->bytes.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QByteArray kept;
    QByteArray heading; // the group's own, until a line under it is kept
    bool inGroup = false;
    for (const QByteArray& line : std::as_const(lines)) {
        if (const auto opened = groupOpenedBy(line)) {
            inGroup = *opened == group;
            if (inGroup && !added.isEmpty()) {
                kept += std::exchange(added, {});
                continue;
            }
            if (inGroup) {
                heading = line + '\n';
                continue;
            }
        } else if (inGroup && ownedLine(line, keys)) {
            continue;
        }
        kept += std::exchange(heading, {}) + line + '\n';
    }
    if (!added.isEmpty()) {
        if (!kept.isEmpty() && !kept.endsWith("\n\n"))
            kept += '\n';
        kept += added;
    }
    if (kept.trimmed().isEmpty()) {
        QFile old(m_fileName);
        if (old.exists() && !old.remove())
            return old.errorString();
        QDir().rmdir(QFileInfo(m_fileName).absolutePath());
        return std::nullopt;
    }
    // A folder that cannot be made leaves the reason to the write.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    return writeFileWhole(m_fileName, kept);
}

namespace {

// The character a backslash escape stands for, from text[i] on (the character after the
// backslash); `i` is left on the escape's last character. Nothing for an escape QSettings never
// writes.
std::optional<QChar> escapedAt(const QString& text, qsizetype& i) {
    static constexpr std::array<std::pair<char16_t, char16_t>, 12> Escapes{{{u'a', u'\a'},
                                                                            {u'b', u'\b'},
                                                                            {u'f', u'\f'},
                                                                            {u'n', u'\n'},
                                                                            {u'r', u'\r'},
                                                                            {u't', u'\t'},
                                                                            {u'v', u'\v'},
                                                                            {u'"', u'"'},
                                                                            {u'\'', u'\''},
                                                                            {u'?', u'?'},
                                                                            {u'\\', u'\\'},
                                                                            {u';', u';'}}};
    const QChar escaped = text[i];
    const auto* known = std::find_if(Escapes.begin(), Escapes.end(),
                                     [&](const auto& e) { return e.first == escaped.unicode(); });
    if (known != Escapes.end())
        return QChar(known->second);
    if (escaped != u'x' && !escaped.isDigit())
        return std::nullopt;
    // \x and up to four hexadecimal digits, or up to three octal ones.
    const bool hex = escaped == u'x';
    const qsizetype first = hex ? i + 1 : i;
    qsizetype last = first;
    const auto isDigit = [hex](QChar d) {
        return hex ? std::isxdigit(d.unicode()) != 0 : d >= u'0' && d <= u'7';
    };
    while (last < text.size() && last - first < (hex ? 4 : 3) && isDigit(text[last]))
        ++last;
    bool number = false;
    const uint code = text.mid(first, last - first).toUInt(&number, hex ? 16 : 8);
    if (!number)
        return std::nullopt;
    i = last - 1;
    return QChar(static_cast<char16_t>(code));
}

} // namespace

// QSettings quotes a string that holds a comma, an equals sign or spaces at its ends, escapes
// backslashes, quotes and control characters, and doubles a leading @; Qt 5 wrote characters
// beyond ASCII as \x escapes. A comma outside quotes makes a list, and a single @ a serialised
// object: neither is a string.
std::optional<QString> SettingsFile::stringOf(const QString& written) {
    const QString text = written.trimmed();
    QString string;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            return std::nullopt;
        } else if (c != u'\\') {
            string += c;
        } else if (++i < text.size()) {
            const auto escaped = escapedAt(text, i);
            if (!escaped)
                return std::nullopt;
            string += *escaped;
        }
    }
    if (quoted)
        return std::nullopt;
    if (string.startsWith(u'@')) {
        if (!string.startsWith(QLatin1String("@@")))
            return std::nullopt;
        string.remove(0, 1);
    }
    return string;
}

} // namespace app
