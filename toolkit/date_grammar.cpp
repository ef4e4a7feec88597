#include "toolkit/date_grammar.h"

#include "toolkit/date_epoch.h"

#include "toolkit/date_format_pieces.h"
#include "toolkit/date_vocabulary.h"

#include <QRegularExpression>

#include <algorithm>

using chart::DateValue;

namespace toolkit::dates {

namespace {

using epoch::dayOf;
using chart::SecondsPerDay;

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString withoutSpaces(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

std::optional<int> number(const QString& digits, int minDigits, int maxDigits) {
    if (digits.size() < minDigits || digits.size() > maxDigits)
        return std::nullopt;
    return digits.toInt();
}

// The date of three parsed fields, or nothing when one is missing or the date does not exist.
std::optional<DateValue> dateOf(std::optional<int> year, std::optional<int> month,
                                std::optional<int> day) {
    if (!year || !month || !day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return dayOf(date);
}

// A number or a known word of the text, with what stands before it.
struct Token {
    QString text;
    QString gap;
    bool isWord = false;
    Word word;
    Ordinal ordinal = Ordinal::None; ///< a suffix that followed the number
};

struct Tokens {
    QList<Token> list;
    QString trailing; ///< what follows the last token
};

// Numbers and known words, with what stands between them. A word of the locale's formats stands
// for a space: "15 de marzo de 2024" reads as "15 marzo 2024". Nothing when a word is unknown.
std::optional<Tokens> tokenize(const QString& s, const Vocabulary& vocabulary) {
    Tokens tokens;
    QString gap;
    qsizetype i = 0;
    while (i < s.size()) {
        if (isAsciiDigit(s.at(i))) {
            qsizetype j = i;
            while (j < s.size() && isAsciiDigit(s.at(j)))
                ++j;
            tokens.list.append({s.mid(i, j - i), gap, false, {}, Ordinal::None});
            gap.clear();
            i = j;
            continue;
        }
        if (!isWordCharacter(codePointAt(s, i))) {
            gap += s.at(i);
            ++i;
            continue;
        }
        const auto found = vocabulary.wordAt(s, i);
        if (!found)
            return std::nullopt;
        i += found->text.size();
        if (found->word.filler) {
            gap += QLatin1Char(' ');
            continue;
        }
        tokens.list.append({found->text, gap, true, found->word, Ordinal::None});
        gap.clear();
    }
    tokens.trailing = gap;
    return tokens;
}

// An ordinal suffix joins the number just before it ("1st", "1er"); one that follows nothing
// it can join is no date, unless the word is also a month or weekday name.
bool joinOrdinals(QList<Token>& tokens) {
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens.at(k);
        if (token.word.ordinal == Ordinal::None)
            continue;
        if (k > 0 && !tokens.at(k - 1).isWord && token.gap.isEmpty() &&
            tokens.at(k - 1).ordinal == Ordinal::None) {
            tokens[k - 1].ordinal = token.word.ordinal;
            tokens.removeAt(k);
            --k;
        } else if (token.word.month == 0 && !token.word.weekday) {
            return false;
        }
    }
    return true;
}

// Replaces an era and its year ("昭和" "35", "平成" "元") by the Gregorian year it names, and
// gives the era's first day, before which no date of the era lies. An invalid day when an era
// stands without its year or twice; nothing when the text names no era.
std::optional<QDate> replaceEra(QList<Token>& tokens) {
    std::optional<QDate> firstDay;
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        const QDate eraStart = tokens.at(k).word.eraFirstDay;
        if (!eraStart.isValid())
            continue;
        if (firstDay || k + 1 >= tokens.size())
            return QDate();
        const Token& year = tokens.at(k + 1);
        if (!year.gap.trimmed().isEmpty() || (year.isWord && !year.word.firstYear) ||
            year.ordinal != Ordinal::None)
            return QDate();
        const int written = year.text.size() <= 3 ? year.text.toInt() : 0;
        const int count = year.word.firstYear ? 1 : written;
        const int gregorian = eraStart.year() + count - 1;
        if (count < 1 || gregorian > 9999)
            return QDate();
        firstDay = eraStart;
        tokens.replace(k, {QString::number(gregorian), tokens.at(k).gap, false, {}, Ordinal::None});
        tokens.removeAt(k + 1);
    }
    return firstDay;
}

// A weekday before or after the date, as the long formats write it, is set aside.
void dropWeekday(QList<Token>& tokens, QString& trailing, const QStringList& endMarks) {
    static const QRegularExpression weekdayGap(QStringLiteral("^[.,-]{0,2}$"));
    if (tokens.size() != 4)
        return;
    if (tokens.first().word.weekday && !tokens.at(1).gap.isEmpty() &&
        weekdayGap.match(withoutSpaces(tokens.at(1).gap)).hasMatch()) {
        tokens.removeFirst();
        tokens.first().gap.clear();
    } else if (tokens.last().word.weekday && !tokens.last().gap.isEmpty() &&
               weekdayGap.match(withoutSpaces(tokens.last().gap)).hasMatch() &&
               endMarks.contains(withoutSpaces(trailing))) {
        tokens.removeLast();
        trailing.clear();
    }
}

// Three numbers, with the same mark between them or the locale's own ones.
std::optional<DateValue> readNumbers(const QList<Token>& tokens, DateOrder::Order order,
                                     const QList<QStringList>& ownGaps) {
    if (std::any_of(tokens.cbegin(), tokens.cend(),
                    [](const Token& t) { return t.ordinal != Ordinal::None; }))
        return std::nullopt;
    const QString gap1 = withoutSpaces(tokens.at(1).gap);
    const QString gap2 = withoutSpaces(tokens.at(2).gap);
    static const QRegularExpression numberGap(QStringLiteral("^[/.-]?$"));
    const bool sameGaps = gap1 == gap2 && numberGap.match(gap1).hasMatch();
    if (!sameGaps && !ownGaps.contains(QStringList{gap1, gap2}))
        return std::nullopt;
    const QString& a = tokens.at(0).text;
    const QString& b = tokens.at(1).text;
    const QString& c = tokens.at(2).text;
    // A four-digit year written first is a year, whatever the locale's order.
    if (a.size() == 4)
        return dateOf(yearOf(a), number(b, 1, 2), number(c, 1, 2));
    switch (order) {
    case DateOrder::Order::MonthDayYear:
        return dateOf(yearOf(c), number(a, 1, 2), number(b, 1, 2));
    case DateOrder::Order::DayMonthYear:
        return dateOf(yearOf(c), number(b, 1, 2), number(a, 1, 2));
    case DateOrder::Order::YearMonthDay:
        return dateOf(yearOf(a), number(b, 1, 2), number(c, 1, 2));
    }
    return std::nullopt;
}

// A month name before the day ("March 15, 1960") or after it ("15 March 1960"); with a
// four-digit year first, the day and the month follow in either order ("1960. március 15.",
// "1960 ж. 15 наурыз").
std::optional<DateValue> readNamedMonth(const QList<Token>& tokens) {
    static const QRegularExpression nameGap(QStringLiteral("^\\.?[,/-]?$"));
    if (!nameGap.match(withoutSpaces(tokens.at(1).gap)).hasMatch() ||
        !nameGap.match(withoutSpaces(tokens.at(2).gap)).hasMatch())
        return std::nullopt;
    const auto monthOf = [](const Token& token) -> std::optional<int> {
        const int month = token.word.month;
        return month > 0 ? std::optional<int>(month) : std::nullopt;
    };
    const auto dayOfToken = [](const Token& token) -> std::optional<int> {
        const auto day = number(token.text, 1, 2);
        if (day && token.ordinal != Ordinal::None &&
            !Vocabulary::ordinalFits(token.ordinal, *day))
            return std::nullopt;
        return day;
    };
    const auto plainYear = [](const Token& token) -> std::optional<int> {
        return token.ordinal == Ordinal::None ? yearOf(token.text) : std::nullopt;
    };
    const bool yearFirst = tokens.at(0).text.size() == 4;
    if (tokens.at(0).isWord)
        return dateOf(plainYear(tokens.at(2)), monthOf(tokens.at(0)), dayOfToken(tokens.at(1)));
    if (tokens.at(1).isWord) {
        if (yearFirst)
            return dateOf(plainYear(tokens.at(0)), monthOf(tokens.at(1)), dayOfToken(tokens.at(2)));
        return dateOf(plainYear(tokens.at(2)), monthOf(tokens.at(1)), dayOfToken(tokens.at(0)));
    }
    if (yearFirst)
        return dateOf(plainYear(tokens.at(0)), monthOf(tokens.at(2)), dayOfToken(tokens.at(1)));
    return std::nullopt;
}

// The marks between the fields of a format that writes day, month and year in numbers in the
// order of the short date, or nothing for any other format.
std::optional<QStringList> numericGaps(const QString& format, const DateOrder& shape) {
    QString letters;
    QStringList gaps;
    QString gap;
    for (const FormatPiece& piece : formatPieces(format)) {
        if (piece.field.isEmpty()) {
            gap += piece.literal;
            continue;
        }
        if (!isDateField(piece) || (piece.field.startsWith(QLatin1Char('M')) && piece.field.size() > 2))
            return std::nullopt;
        if (!letters.isEmpty())
            gaps.append(marksOf(gap));
        gap.clear();
        letters += piece.field.at(0);
    }
    if (shape.write(QStringLiteral("d"), QStringLiteral("M"), QStringLiteral("y")).remove(
            QRegularExpression(QStringLiteral("[^dMy]"))) != letters)
        return std::nullopt;
    return gaps;
}

} // namespace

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

DateGrammar::DateGrammar(const QLocale& locale, const DateOrder& shape)
    : m_order(shape.order())
    , m_ownGaps{{marksOf(shape.gap(0)), marksOf(shape.gap(1))}} {
    for (const auto format : {QLocale::LongFormat, QLocale::NarrowFormat}) {
        if (const auto gaps = numericGaps(locale.dateFormat(format), shape);
            gaps && !m_ownGaps.contains(*gaps))
            m_ownGaps.append(*gaps);
    }
    // What the locale's date formats put after the last field ("15.3.1960."), so that it reads.
    m_endMarks.append(QString());
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        const QList<FormatPiece> pieces = formatPieces(locale.dateFormat(format));
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
            if (!isDateField(pieces.at(i)) || !pieces.at(i + 1).field.isEmpty())
                continue;
            if (i + 2 < pieces.size() && isDateField(pieces.at(i + 2)))
                continue;
            QString marks = marksOf(pieces.at(i + 1).literal);
            marks.remove(QLatin1Char(','));
            if (!m_endMarks.contains(marks))
                m_endMarks.append(marks);
        }
    }
}

std::optional<DateValue> DateGrammar::read(const QString& text,
                                           const Vocabulary& vocabulary) const {
    auto tokens = tokenize(text, vocabulary);
    if (!tokens || !joinOrdinals(tokens->list))
        return std::nullopt;
    QList<Token>& list = tokens->list;
    const std::optional<QDate> eraStart = replaceEra(list);
    if (eraStart && !eraStart->isValid())
        return std::nullopt;
    dropWeekday(list, tokens->trailing, m_endMarks);
    if (list.size() != 3 || !withoutSpaces(list.first().gap).isEmpty() ||
        !m_endMarks.contains(withoutSpaces(tokens->trailing)) || list.at(1).gap.isEmpty() ||
        list.at(2).gap.isEmpty())
        return std::nullopt;
    const int names = static_cast<int>(
        std::count_if(list.cbegin(), list.cend(), [](const Token& t) { return t.isWord; }));
    std::optional<DateValue> day;
    if (names == 0)
        day = readNumbers(list, m_order, m_ownGaps);
    else if (names == 1)
        day = readNamedMonth(list);
    if (day && eraStart && *day < dayOf(*eraStart))
        return std::nullopt;
    return day;
}

// A zone designator is read and set aside: the date and time stand as written. The program counts
// calendar days from a birth date, and moving a time into the reader's zone would carry
// "1960-03-15T23:30-05:00" into another day. Fractions of a second are dropped, as a clock shows
// the second that has begun.
std::optional<DateValue> readIsoDateTime(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})[t ]([0-9]{1,2}):([0-9]{2})"
        "(?::([0-9]{2})(?:[.,][0-9]{1,9})?)? ?(z|[-+\\x{2212}]([0-9]{2})(?::?([0-9]{2}))?)?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    const int second = match.capturedLength(6) > 0 ? match.captured(6).toInt() : 0;
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    if (match.capturedLength(8) > 0 && match.captured(8).toInt() > 23)
        return std::nullopt;
    if (match.capturedLength(9) > 0 && match.captured(9).toInt() > 59)
        return std::nullopt;
    const auto day = dateOf(yearOf(match.captured(1)), number(match.captured(2), 1, 2),
                            number(match.captured(3), 1, 2));
    if (!day)
        return std::nullopt;
    return *day + static_cast<double>(hour * 3600 + minute * 60 + second) / SecondsPerDay;
}

} // namespace toolkit::dates
