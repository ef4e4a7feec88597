/*
 * Carries three dates between memory and one group of a settings file, as ISO 8601 text. Loading
 * and saving both note the dates the file is known to hold, and a later save compares against that
 * note to spare a needless write. The note is dropped before each load, write or removal, and set
 * again only once a load or write succeeds.
 */
#include "app/store/remembered_dates.h"

#include "toolkit/date_epoch.h"

#include <array>

namespace app {

using chart::DateValue;

namespace {

const QString Group = QStringLiteral("LastChart");
// The order counts: load() reads these by position, then takes the first as birth, the second as
// start and the third as end.
const std::array<QString, 3> Keys{QStringLiteral("birth"), QStringLiteral("start"),
                                  QStringLiteral("end")};

} // namespace

RememberedDates::RememberedDates(QString fileName)
    : m_file(std::move(fileName)) {}

RememberedDates::~RememberedDates() = default;

std::unique_ptr<RememberedDates> RememberedDates::inUserConfiguration() {
    const QString fileName = SettingsFile::inUserConfiguration();
    if (fileName.isEmpty())
        return nullptr;
    return std::make_unique<RememberedDates>(fileName);
}

// A list, a number or a serialised object written in place of a date stands there as no ISO 8601
// date.
std::optional<RememberedDates::Dates> RememberedDates::load() {
    m_onDisk.reset();
    const auto stored = m_file.plainValues(Group);
    if (!stored)
        return std::nullopt;
    std::array<DateValue, 3> values{};
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        // A missing key gives an empty text, so one absent date discards all three.
        const auto date = fromIso(stored->value(Keys[i]));
        if (!date)
            return std::nullopt;
        values[i] = *date;
    }
    // Equal dates pass: a start on the day of birth is in order.
    if (!(values[0] <= values[1] && values[1] <= values[2]))
        return std::nullopt;
    m_onDisk = Dates{values[0], values[1], values[2]};
    return m_onDisk;
}

std::optional<QString> RememberedDates::save(const Dates& dates) {
    // The file is looked for as well, since it may have been deleted since the note was made; the
    // same dates are then written again.
    if (m_onDisk == dates && onDisk())
        return std::nullopt;
    // After a failed write the note stays empty, so saving the same dates again retries instead of
    // returning early.
    m_onDisk.reset();
    auto error = m_file.replaceGroup(Group, {{Keys[0], toIso(dates.birth)},
                                             {Keys[1], toIso(dates.start)},
                                             {Keys[2], toIso(dates.end)}});
    if (error)
        return error;
    m_onDisk = dates;
    return std::nullopt;
}

std::optional<QString> RememberedDates::forget() {
    m_onDisk.reset();
    // Only these three keys are named, so other lines in the group stay, under their heading.
    return m_file.removeKeys(Group, {Keys.begin(), Keys.end()});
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

} // namespace app
