#include "toolkit/locale_date_text.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// Day 0 of DateValue, 30 December 1899, as a Julian day.
constexpr qint64 JulianDayOfZero = 2415019;
constexpr int SecondsPerDay = 86400;
// Far beyond any year people type, yet well inside what QDate can carry.
constexpr double LargestFormattedDay = 1e11;
// No date with a time of day comes near this; longer text is not worth reading.
constexpr qsizetype LongestDateText = 200;

QString withoutTrailingDot(QString name) {
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.toCaseFolded();
}

void addName(QStringList& names, const QString& name) {
    const QString key = withoutTrailingDot(name);
    if (!key.isEmpty() && !names.contains(key))
        names.append(key);
}

// Alternatives for a regular expression, longest first so that "a.m." wins over "a".
QString alternatives(QStringList texts) {
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& text : texts)
        text = QRegularExpression::escape(text);
    return texts.join(QLatin1Char('|'));
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

struct Field {
    QString text;
    bool isNumber;
};

// Splits text into runs of digits and runs of letters, with the gaps between them; gaps.size()
// is fields.size() + 1, the first and last being what stands before and after every field.
void splitFields(const QString& text, QList<Field>& fields, QStringList& gaps) {
    QString gap;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const bool digit = isAsciiDigit(c);
        if (!digit && !c.isLetter()) {
            gap += c;
            ++i;
            continue;
        }
        gaps.append(gap);
        gap.clear();
        qsizetype j = i;
        while (j < text.size() &&
               (digit ? isAsciiDigit(text.at(j)) : text.at(j).isLetter() || text.at(j).isMark()))
            ++j;
        fields.append({text.mid(i, j - i), digit});
        i = j;
    }
    gaps.append(gap);
}

std::optional<int> number(const QString& digits, int minDigits, int maxDigits) {
    if (digits.size() < minDigits || digits.size() > maxDigits)
        return std::nullopt;
    return digits.toInt();
}

// Two-digit years fall in 1930 to 2029; longer ones stand as written, from 100 to 9999.
std::optional<int> yearOf(const QString& digits) {
    const auto year = number(digits, 2, 4);
    if (!year)
        return std::nullopt;
    if (digits.size() == 2)
        return *year < 30 ? 2000 + *year : 1900 + *year;
    if (*year < 100)
        return std::nullopt;
    return year;
}

// The date of three parsed fields, or nothing when one is missing or the date does not exist.
std::optional<DateValue> dateOf(std::optional<int> year, std::optional<int> month,
                                std::optional<int> day) {
    if (!year || !month || !day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return LocaleDateText::dayOf(date);
}

} // namespace

LocaleDateText::LocaleDateText(const QLocale& locale)
    : m_locale(locale) {
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);

    const QString shortFormat = m_locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = shortFormat.indexOf(QLatin1Char('d'));
    const qsizetype m = shortFormat.indexOf(QLatin1Char('M'));
    const qsizetype y = shortFormat.indexOf(QLatin1Char('y'));
    if (y >= 0 && y < m && y < d)
        m_order = Order::YearMonthDay;
    else if (m >= 0 && m < d)
        m_order = Order::MonthDayYear;
    else
        m_order = Order::DayMonthYear;

    // A chart may span a century: a two-digit year would be ambiguous.
    m_shortDateFormat = shortFormat;
    m_shortDateFormat.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));

    m_timeFormat = m_locale.timeFormat(QLocale::ShortFormat);
    if (!m_timeFormat.contains(QLatin1Char('s'))) {
        const qsizetype minutes = m_timeFormat.indexOf(QStringLiteral("mm"));
        if (minutes > 0) {
            const QChar separator = m_timeFormat.at(minutes - 1);
            m_timeFormat.insert(minutes + 2, separator + QStringLiteral("ss"));
        } else {
            m_timeFormat = QStringLiteral("HH:mm:ss");
        }
    }

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month) {
        QStringList& names = m_monthNames[month - 1];
        for (const QLocale& source : {m_locale, english}) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                addName(names, source.monthName(month, format));
                addName(names, source.standaloneMonthName(month, format));
            }
        }
    }
    addName(m_monthNames[8], QStringLiteral("Sept"));

    for (int day = 1; day <= 7; ++day) {
        for (const QLocale& source : {m_locale, english}) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                addName(m_weekdayNames, source.dayName(day, format));
                addName(m_weekdayNames, source.standaloneDayName(day, format));
            }
        }
    }

    m_amTexts = QStringList{m_locale.amText(), QStringLiteral("am"), QStringLiteral("a.m.")};
    m_pmTexts = QStringList{m_locale.pmText(), QStringLiteral("pm"), QStringLiteral("p.m.")};

    const QString marker = alternatives(m_amTexts + m_pmTexts);
    const QString time =
        QStringLiteral("(?:(?:%1)\\s*)?\\d{1,2}(?::\\d{2}){0,2}(?:\\s*(?:%1))?").arg(marker);
    const auto caseless = QRegularExpression::CaseInsensitiveOption;
    m_timeAfterDate.setPattern(QStringLiteral("^(.*\\S)\\s+(%1)$").arg(time));
    m_timeAfterDate.setPatternOptions(caseless);
    m_timeBeforeDate.setPattern(QStringLiteral("^(%1)\\s+(.*)$").arg(time));
    m_timeBeforeDate.setPatternOptions(caseless);
    m_timeOfDay.setPattern(
        QStringLiteral("^(?:(%1)\\s*)?(\\d{1,2})(?::(\\d{2})(?::(\\d{2}))?)?(?:\\s*(%1))?$")
            .arg(marker));
    m_timeOfDay.setPatternOptions(caseless);
}

std::optional<DateValue> LocaleDateText::parseDate(std::string_view text) const {
    return parse(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::optional<DateValue> LocaleDateText::parse(const QString& text) const {
    if (text.size() > LongestDateText)
        return std::nullopt;
    QString s = text.normalized(QString::NormalizationForm_C);
    // Direction marks and other invisible format characters come along with dates copied from
    // right-to-left text and from some locales' own formats; they are no part of the date.
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    s = s.simplified();
    if (s.isEmpty())
        return std::nullopt;

    // ISO 8601 joins date and time with a T.
    static const QRegularExpression isoWithT(
        QStringLiteral("^(\\d{4}-\\d{1,2}-\\d{1,2})[Tt](\\d.*)$"));
    if (const auto match = isoWithT.match(s); match.hasMatch())
        s = match.captured(1) + QLatin1Char(' ') + match.captured(2);

    // A time of day may stand after the date or before it. A candidate that is no time (the
    // year of "15 3 60", say) leaves the whole text to the date, which then judges it.
    for (const auto& [pattern, dateGroup, timeGroup] :
         {std::tuple{&m_timeAfterDate, 1, 2}, std::tuple{&m_timeBeforeDate, 2, 1}}) {
        const auto match = pattern->match(s);
        if (!match.hasMatch())
            continue;
        const auto fraction = parseTimePart(match.captured(timeGroup));
        if (!fraction)
            continue;
        const auto day = parseDatePart(match.captured(dateGroup));
        if (!day)
            return std::nullopt;
        return *day + *fraction;
    }
    return parseDatePart(s);
}

std::optional<double> LocaleDateText::parseTimePart(const QString& text) const {
    const auto match = m_timeOfDay.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const QString before = match.captured(1);
    const QString after = match.captured(5);
    if (!before.isEmpty() && !after.isEmpty())
        return std::nullopt;
    const QString half = (before.isEmpty() ? after : before).toCaseFolded();
    const bool hasMinutes = match.capturedLength(3) > 0;
    if (half.isEmpty() && !hasMinutes)
        return std::nullopt;

    int hour = match.captured(2).toInt();
    const int minute = hasMinutes ? match.captured(3).toInt() : 0;
    const int second = match.capturedLength(4) > 0 ? match.captured(4).toInt() : 0;
    if (minute > 59 || second > 59)
        return std::nullopt;
    if (half.isEmpty()) {
        if (hour > 23)
            return std::nullopt;
    } else {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = std::any_of(m_pmTexts.begin(), m_pmTexts.end(),
                                    [&](const QString& t) { return t.toCaseFolded() == half; });
        hour = hour % 12 + (pm ? 12 : 0);
    }
    return static_cast<double>(hour * 3600 + minute * 60 + second) / SecondsPerDay;
}

std::optional<DateValue> LocaleDateText::parseDatePart(const QString& text) const {
    QList<Field> fields;
    QStringList gaps;
    splitFields(text, fields, gaps);
    if (!gaps.first().isEmpty() || !gaps.last().isEmpty())
        return std::nullopt;

    static const QRegularExpression weekdayGap(QStringLiteral("^\\.?,? ?$"));
    if (fields.size() == 4 && !fields.first().isNumber && isWeekday(fields.first().text)) {
        if (gaps.at(1).isEmpty() || !weekdayGap.match(gaps.at(1)).hasMatch())
            return std::nullopt;
        fields.removeFirst();
        gaps.removeFirst();
        gaps.first().clear();
    }
    if (fields.size() != 3)
        return std::nullopt;

    const QString& a = fields.at(0).text;
    const QString& b = fields.at(1).text;
    const QString& c = fields.at(2).text;
    const QString gap1 = gaps.at(1).trimmed();
    const QString gap2 = gaps.at(2).trimmed();
    if (gaps.at(1).isEmpty() || gaps.at(2).isEmpty())
        return std::nullopt;

    const bool allNumbers = fields.at(0).isNumber && fields.at(1).isNumber && fields.at(2).isNumber;
    if (allNumbers) {
        static const QRegularExpression numberGap(QStringLiteral("^[/.-]?$"));
        if (gap1 != gap2 || !numberGap.match(gap1).hasMatch())
            return std::nullopt;
        if (gap1 == QLatin1String("-") && a.size() == 4)
            return dateOf(yearOf(a), number(b, 1, 2), number(c, 1, 2));
        switch (m_order) {
        case Order::MonthDayYear:
            return dateOf(yearOf(c), number(a, 1, 2), number(b, 1, 2));
        case Order::DayMonthYear:
            return dateOf(yearOf(c), number(b, 1, 2), number(a, 1, 2));
        case Order::YearMonthDay:
            return dateOf(yearOf(a), number(b, 1, 2), number(c, 1, 2));
        }
        return std::nullopt;
    }

    // A month name stands before or after the day; the year comes last.
    static const QRegularExpression nameGap(QStringLiteral("^ ?\\.? ?[,/-]? ?$"));
    if (!nameGap.match(gaps.at(1)).hasMatch() || !nameGap.match(gaps.at(2)).hasMatch())
        return std::nullopt;
    if (!fields.at(2).isNumber)
        return std::nullopt;
    if (!fields.at(0).isNumber && fields.at(1).isNumber) {
        return dateOf(yearOf(c), monthNumber(a), number(b, 1, 2));
    }
    if (fields.at(0).isNumber && !fields.at(1).isNumber) {
        return dateOf(yearOf(c), monthNumber(b), number(a, 1, 2));
    }
    return std::nullopt;
}

std::optional<int> LocaleDateText::monthNumber(const QString& word) const {
    const QString key = word.toCaseFolded();
    for (int month = 1; month <= 12; ++month) {
        if (m_monthNames[month - 1].contains(key))
            return month;
    }
    return std::nullopt;
}

DateValue LocaleDateText::dayOf(const QDate& date) {
    return static_cast<DateValue>(date.toJulianDay() - JulianDayOfZero);
}

bool LocaleDateText::isWeekday(const QString& word) const {
    return m_weekdayNames.contains(word.toCaseFolded());
}

QString LocaleDateText::shortDateText(qint64 day) const {
    return m_locale.toString(QDate::fromJulianDay(day + JulianDayOfZero), m_shortDateFormat);
}

// Rounds to the second and carries into the date, so no text ever reads 24:00:00 or shows the
// day before a value that lies a hair under midnight.
std::string LocaleDateText::dateAndTime(DateValue value, bool withTime) const {
    if (!std::isfinite(value))
        return {};
    double day = std::floor(value);
    if (std::abs(day) > LargestFormattedDay)
        return formatNumber(value);
    auto seconds = std::llround((value - day) * SecondsPerDay);
    if (seconds >= SecondsPerDay) {
        day += 1;
        seconds = 0;
    }
    QString text = shortDateText(static_cast<qint64>(day));
    if (withTime && seconds > 0) {
        const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds) * 1000);
        text += QLatin1Char(' ') + m_locale.toString(time, m_timeFormat);
    }
    return text.toStdString();
}

std::string LocaleDateText::formatGeneral(DateValue value) const {
    return dateAndTime(value, true);
}

std::string LocaleDateText::formatShortDate(DateValue value) const {
    return dateAndTime(value, false);
}

std::string LocaleDateText::formatNumber(double number) const {
    if (!std::isfinite(number))
        return {};
    if (number == 0)
        number = 0; // no "-0"
    return m_locale.toString(number, 'g', QLocale::FloatingPointShortest).toStdString();
}
