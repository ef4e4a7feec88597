/*
 * Turns text into a day value by trying readings from strictest to loosest and returning the first
 * that succeeds, and hands values to the writer for the way back. The text is normalized in the
 * locale's case fold first and in the looser fold only if that fails, each with its own words and
 * time forms. Within a fold the order is ISO date and time, a date alone, a date followed by a
 * time, then a time followed by a date. The parts are built once per locale and only read
 * afterwards.
 */
#include "toolkit/locale_date_text.h"

#include "toolkit/date_epoch.h"
#include "toolkit/date_grammar.h"
#include "toolkit/date_normalizer.h"
#include "toolkit/date_order.h"
#include "toolkit/date_vocabulary.h"
#include "toolkit/date_writer.h"
#include "toolkit/time_of_day.h"

#include <QRegularExpression>

#include <array>

using chart::DateValue;

namespace toolkit {

namespace {

// No date with a time of day comes near this; longer text is not worth reading.
constexpr qsizetype LongestDateText = 200;

/// The words and time forms in one of the two case folds.
struct Reading {
    Reading(const QLocale& locale, const QString& timeFormat, const dates::Normalizer& normalize,
            dates::Fold fold)
        : vocabulary(locale, normalize, fold)
        , time(locale, timeFormat, normalize, fold, vocabulary) {}

    // Declared before the time reader, whose constructor takes this vocabulary; members are built
    // in declaration order.
    dates::Vocabulary vocabulary;
    dates::TimeOfDay time;
};

bool isSplit(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char(',');
}

} // namespace

struct LocaleDateText::Stages {
    explicit Stages(const QLocale& locale)
        : normalize(locale)
        , shape(locale)
        , writer(locale)
        , grammar(locale, shape)
        , readings{Reading(locale, writer.timeFormat(), normalize, dates::LocaleCase),
                   Reading(locale, writer.timeFormat(), normalize, dates::AnyCase)}
        , sameInBothFolds(readings[0].vocabulary.sameWords(readings[1].vocabulary) &&
                          readings[0].time.sameHalves(readings[1].time)) {}

    std::optional<DateValue> read(const QString& s, const Reading& reading) const;
    std::optional<DateValue> readWithTimeAfter(const QString& s, const Reading& reading) const;
    std::optional<DateValue> readWithTimeBefore(const QString& s, const Reading& reading) const;

    // The order of these members matters: the grammar is built from the shape, the readings from
    // the normalizer and the writer's time format, and the flag last from both finished readings.
    dates::Normalizer normalize;
    dates::DateOrder shape;
    dates::DateWriter writer;
    dates::DateGrammar grammar;
    // Indexed by the fold itself in parse, so the order of construction must match the values of
    // dates::Fold.
    std::array<Reading, 2> readings;
    bool sameInBothFolds; ///< a text that folds alike both ways needs one reading
};

LocaleDateText::LocaleDateText(const QLocale& locale)
    : m_stages(std::make_unique<const Stages>(locale)) {}

// Defined here, where Stages is complete, because the unique_ptr has to delete it.
LocaleDateText::~LocaleDateText() = default;

std::optional<DateValue> LocaleDateText::parseDate(std::string_view text) const {
    // The length is passed along because a string_view need not end in a null character.
    return parse(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::optional<DateValue> LocaleDateText::parse(const QString& text) const {
    if (text.size() > LongestDateText)
        return std::nullopt;
    QString previous;
    for (const dates::Fold fold : {dates::LocaleCase, dates::AnyCase}) {
        const QString s = m_stages->normalize(text, fold);
        // A second pass over identical text can only differ if the folds know different words or
        // time halves; otherwise the first failure is final.
        if (s.isEmpty() || (s == previous && m_stages->sameInBothFolds))
            return std::nullopt;
        if (const auto value = m_stages->read(s, m_stages->readings[fold]))
            return value;
        previous = s;
    }
    return std::nullopt;
}

std::optional<DateValue> LocaleDateText::Stages::read(const QString& s,
                                                      const Reading& reading) const {
    static const QRegularExpression iso(QStringLiteral("^[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}[t ]"));
    // Only a gate: it needs a "t" or space after the day, so "2024-03-05" alone goes to the
    // grammar, and a match that fails to read falls through to the other readings.
    if (iso.match(s).hasMatch()) {
        if (const auto value = dates::readIsoDateTime(s))
            return value;
    }
    if (const auto day = grammar.read(s, reading.vocabulary))
        return day;
    if (const auto value = readWithTimeAfter(s, reading))
        return value;
    return readWithTimeBefore(s, reading);
}

// A time of day after the date, the shortest time first. A candidate that is no time (the year
// of "15 3 60", say) leaves the split to the next candidate.
std::optional<DateValue> LocaleDateText::Stages::readWithTimeAfter(const QString& s,
                                                                   const Reading& reading) const {
    // Going from the right, "5.3.2024 13:45" first offers "13:45" as the time and "5.3.2024" as
    // the date. Stopping before index 0 keeps the date part from starting out empty.
    for (qsizetype k = s.size() - 1; k > 0; --k) {
        if (!isSplit(s.at(k)))
            continue;
        const auto time = reading.time.read(s.mid(k + 1).trimmed());
        if (!time)
            continue;
        QString date = s.left(k).trimmed();
        // In "5.3.2024, 13:45" the split at the space leaves "5.3.2024,", so one comma comes off;
        // a second would stay and reach the grammar.
        if (s.at(k) == QLatin1Char(' ') && date.endsWith(QLatin1Char(','))) {
            date.chop(1);
        } else if (s.at(k) == QLatin1Char(' ')) {
            for (const QString& joiner : reading.vocabulary.joiners()) {
                // The space before the joiner is required, so a date word that merely ends in the
                // same letters keeps them. Only the joiner is cut; the space left behind goes with
                // the trim below.
                if (date.endsWith(QLatin1Char(' ') + joiner)) {
                    date.chop(joiner.size());
                    break;
                }
            }
        }
        if (const auto day = grammar.read(date.trimmed(), reading.vocabulary))
            return *day + *time;
    }
    return std::nullopt;
}

// A time of day before the date, the shortest time first.
std::optional<DateValue> LocaleDateText::Stages::readWithTimeBefore(const QString& s,
                                                                    const Reading& reading) const {
    for (qsizetype k = 1; k < s.size(); ++k) {
        if (!isSplit(s.at(k)))
            continue;
        QString time = s.left(k).trimmed();
        // The comma here belongs to the time's side: "13:45, 5.3.2024" split at its space gives
        // "13:45,". No joiner is taken off in this direction.
        if (s.at(k) == QLatin1Char(' ') && time.endsWith(QLatin1Char(',')))
            time.chop(1);
        const auto fraction = reading.time.read(time.trimmed());
        if (!fraction)
            continue;
        if (const auto day = grammar.read(s.mid(k + 1).trimmed(), reading.vocabulary))
            return *day + *fraction;
    }
    return std::nullopt;
}

// The reference points into the stages, so it is valid only as long as this object.
const dates::DateOrder& LocaleDateText::order() const {
    return m_stages->shape;
}

DateValue LocaleDateText::dayOf(const QDate& date) {
    return epoch::dayOf(date);
}

std::string LocaleDateText::formatGeneral(DateValue value) const {
    return m_stages->writer.dateAndTime(value, true);
}

std::string LocaleDateText::formatShortDate(DateValue value) const {
    return m_stages->writer.dateAndTime(value, false);
}

std::string LocaleDateText::formatNumber(double number) const {
    return m_stages->writer.number(number);
}

} // namespace toolkit
