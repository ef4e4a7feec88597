/*
 * Keeps the three dates of the last chart in a settings file, as ISO texts in a group of their
 * own. m_onDisk mirrors what was last read or written in full; load(), save() and forget() clear
 * it before they touch the file, so a failure leaves it empty and the next save() writes again.
 */
#include "app/remembered_dates.h"

#include "toolkit/date_epoch.h"

#include <QSettings>

#include <array>

using chart::DateValue;

namespace {

const QString Group = QStringLiteral("LastChart");
// The order matches the birth, start and end that load() and save() take by index.
const std::array<QString, 3> Keys{QStringLiteral("birth"), QStringLiteral("start"),
                                  QStringLiteral("end")};

} // namespace

RememberedDates::RememberedDates(QString fileName)
    : m_file(std::move(fileName)) {}

RememberedDates::~RememberedDates() = default;

// Returns null where there is no configuration file to name, so the caller must test the pointer.
std::unique_ptr<RememberedDates> RememberedDates::inUserConfiguration() {
    const QString fileName = SettingsFile::inUserConfiguration();
    if (fileName.isEmpty())
        return nullptr;
    return std::make_unique<RememberedDates>(fileName);
}

// All or nothing: one missing, mistyped or unreadable date rejects the three.
std::optional<RememberedDates::Dates> RememberedDates::load() {
    m_onDisk.reset();
    const auto settings = m_file.open();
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
    // Equal dates pass. Written as a negation so that a value that is not a number, which fails
    // each comparison, is rejected too.
    if (!(values[0] <= values[1] && values[1] <= values[2]))
        return std::nullopt;
    m_onDisk = Dates{values[0], values[1], values[2]};
    return m_onDisk;
}

std::optional<QString> RememberedDates::save(const Dates& dates) {
    // Skips the write only if the dates are the same and the file still reports itself on disk; an
    // empty m_onDisk equals no dates.
    if (m_onDisk == dates && onDisk())
        return std::nullopt;
    m_onDisk.reset();
    auto error = m_file.rewrite([&dates](QSettings& settings) {
        // Clears the whole group first, so no other key stays behind in it.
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

// With m_onDisk emptied, saving the same dates again really writes them.
void RememberedDates::forget() {
    m_onDisk.reset();
    m_file.removeGroup(Group);
}

bool RememberedDates::onDisk() const {
    return m_file.onDisk();
}

// Rounded to the second and carried into the date, as the window writes dates.
QString RememberedDates::toIso(DateValue value) {
    return toolkit::epoch::isoText(value);
}

std::optional<DateValue> RememberedDates::fromIso(const QString& text) {
    return toolkit::epoch::fromIsoText(text);
}
