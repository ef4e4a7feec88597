#include "app/store/kept_people.h"

#include "toolkit/date_epoch.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace app {

using chart::DateValue;

namespace {

const QString Group = QStringLiteral("People");
const QString NameKey = QStringLiteral("name");
const QString BirthKey = QStringLiteral("birth");

// The years a date box reads, four digits written out: a date outside them could not be put in
// the box.
constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

// Half a second either way: ISO 8601 as kept holds whole seconds.
bool sameMoment(DateValue a, DateValue b) {
    return std::abs(a - b) < 0.5 / chart::SecondsPerDay;
}

std::optional<DateValue> birthOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto birth = toolkit::epoch::fromIsoText(value.toString());
    if (!birth)
        return std::nullopt;
    const int year = toolkit::epoch::dateOf(*birth).year();
    if (year < FirstYear || year > LastYear)
        return std::nullopt;
    return birth;
}

} // namespace

KeptPeople::KeptPeople(QString fileName)
    : m_file(std::move(fileName)) {}

std::unique_ptr<KeptPeople> KeptPeople::inUserConfiguration() {
    const QString fileName = SettingsFile::inUserConfiguration();
    if (fileName.isEmpty())
        return nullptr;
    return std::make_unique<KeptPeople>(fileName);
}

std::optional<QString> KeptPeople::nameOf(const QString& text) {
    const QString name = text.trimmed();
    if (name.isEmpty() || name.size() > MaxNameLength)
        return std::nullopt;
    // A name is one line of text: no control character, no line or paragraph separator, and
    // nothing an XML file or a PDF's title could not hold. U+FFFD stands where bytes were no
    // text, and for a half of a surrogate pair.
    const auto noText = [](char32_t c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph || c == QChar::ReplacementCharacter ||
               QChar::isNonCharacter(c);
    };
    // A letter, digit, punctuation mark or symbol leaves ink, but for the few that stand for
    // blank room: the Hangul fillers and the Braille pattern of no dots. Spaces, zero-width and
    // format characters, direction marks and combining marks alone show nothing, and a name of
    // only those would be kept as a name nobody sees.
    const auto ink = [](char32_t c) {
        constexpr char32_t Blanks[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};
        if (std::find(std::begin(Blanks), std::end(Blanks), c) != std::end(Blanks))
            return false;
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
            return true;
        default:
            return false;
        }
    };
    const QList<uint> characters = name.toUcs4();
    if (std::any_of(characters.begin(), characters.end(), noText) ||
        std::none_of(characters.begin(), characters.end(), ink))
        return std::nullopt;
    return name;
}

QString KeptPeople::nameRefusal() {
    return QCoreApplication::translate("KeptPeople",
                                       "A name of 1 to %1 characters that shows at least one "
                                       "letter or sign, with no line breaks, is needed to keep "
                                       "a person.")
        .arg(MaxNameLength);
}

// The entries in the order of their numbers, whatever the count beside them says: a count that
// is wrong, negative or huge loses no entry and makes none up.
std::vector<KeptPeople::Person> KeptPeople::load() const {
    std::vector<Person> people;
    const auto settings = m_file.open();
    if (!settings)
        return people;
    settings->beginGroup(Group);
    std::map<int, QString> entries;
    for (const QString& group : settings->childGroups()) {
        bool number = false;
        const int index = group.toInt(&number);
        if (number && index > 0)
            entries.emplace(index, group);
    }
    for (const auto& [index, group] : entries) {
        if (people.size() >= static_cast<std::size_t>(MaxPeople))
            break;
        const QVariant name = settings->value(group + QLatin1Char('/') + NameKey);
        const auto kept =
            name.typeId() == QMetaType::QString ? nameOf(name.toString()) : std::nullopt;
        const auto birth = birthOf(settings->value(group + QLatin1Char('/') + BirthKey));
        if (!kept || !birth)
            continue;
        const bool twice = std::any_of(people.begin(), people.end(), [&](const Person& person) {
            return person.name.compare(*kept, Qt::CaseInsensitive) == 0;
        });
        if (!twice)
            people.push_back({*kept, *birth});
    }
    return people;
}

const std::vector<KeptPeople::Person>& KeptPeople::people() {
    if (!m_people)
        m_people = load();
    return *m_people;
}

std::optional<KeptPeople::Person> KeptPeople::named(const QString& name) {
    const auto& all = people();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Person& person) {
        return person.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
    return found == all.end() ? std::nullopt : std::make_optional(*found);
}

std::optional<KeptPeople::Person> KeptPeople::bornAt(DateValue birth) {
    const auto& all = people();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Person& person) {
        return sameMoment(person.birth, birth);
    });
    return found == all.end() ? std::nullopt : std::make_optional(*found);
}

std::optional<QString> KeptPeople::keep(const Person& person) {
    std::vector<Person> changed = people();
    const auto same = std::find_if(changed.begin(), changed.end(), [&](const Person& kept) {
        return kept.name.compare(person.name, Qt::CaseInsensitive) == 0;
    });
    if (same != changed.end()) {
        *same = person;
    } else {
        if (changed.size() >= static_cast<std::size_t>(MaxPeople))
            return QCoreApplication::translate(
                       "KeptPeople",
                       "%1 people are kept, as many as can be; forget one to keep another.")
                .arg(MaxPeople);
        changed.push_back(person);
    }
    return save(changed);
}

std::optional<QString> KeptPeople::forget(const QString& name) {
    std::vector<Person> changed = people();
    const auto removed = std::remove_if(changed.begin(), changed.end(), [&](const Person& kept) {
        return kept.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (removed == changed.end())
        return std::nullopt;
    changed.erase(removed, changed.end());
    if (changed.empty()) {
        m_file.removeGroup(Group);
        m_people = changed;
        return std::nullopt;
    }
    return save(changed);
}

// The whole list is written anew, and the entries numbered from 1 again; the dates the window
// remembers stay as they are.
std::optional<QString> KeptPeople::save(const std::vector<Person>& people) {
    const auto error = m_file.rewrite([&people](QSettings& settings) {
        settings.remove(Group);
        settings.beginWriteArray(Group, static_cast<int>(people.size()));
        for (std::size_t i = 0; i < people.size(); ++i) {
            settings.setArrayIndex(static_cast<int>(i));
            settings.setValue(NameKey, people[i].name);
            settings.setValue(BirthKey, toolkit::epoch::isoText(people[i].birth));
        }
        settings.endArray();
    });
    if (error)
        return QCoreApplication::translate("KeptPeople", "The people could not be kept in %1: %2")
            .arg(QDir::toNativeSeparators(m_file.fileName()), *error);
    m_people = people;
    return std::nullopt;
}

} // namespace app
