#include "toolkit/locale_date_text.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringView>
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

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

char32_t codePointAt(const QString& s, qsizetype i) {
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
    return s.at(i).unicode();
}

char32_t codePointBefore(const QString& s, qsizetype i) {
    if (s.at(i - 1).isLowSurrogate() && i >= 2 && s.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(s.at(i - 2), s.at(i - 1));
    return s.at(i - 1).unicode();
}

bool isWordCharacter(char32_t c) {
    return QChar::isLetter(c) || QChar::isMark(c);
}

// Scripts written without spaces between words, where a name may touch the next word.
bool isUnspaced(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
        return true;
    default:
        return false;
    }
}

// Whether a word of the text may end at `end`: "mar" in "marzo" is no word of its own.
bool endsWord(const QString& s, qsizetype end) {
    if (end >= s.size())
        return true;
    if (isAsciiDigit(s.at(end)) && isAsciiDigit(s.at(end - 1)))
        return false; // "tháng 1" is not the start of "tháng 12"
    const char32_t next = codePointAt(s, end);
    return !isWordCharacter(next) || isUnspaced(next) || isUnspaced(codePointBefore(s, end));
}

QString withoutSpaces(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

// A literal text as a regular expression that lets any spaces stand where it has some.
QString literalPattern(const QString& normalizedText) {
    QStringList parts = normalizedText.split(QLatin1Char(' '));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return parts.join(QStringLiteral("\\s*"));
}

// Alternatives for a regular expression, longest first so that "a.m." wins over "a".
QString alternatives(QStringList texts) {
    texts.removeAll(QString());
    texts.removeDuplicates();
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& text : texts)
        text = literalPattern(text);
    return texts.join(QLatin1Char('|'));
}

// One piece of a QLocale date or time format: a field such as "dd" or "AP", or literal text.
struct FormatPiece {
    QString field;
    QString literal;
};

QList<FormatPiece> formatPieces(const QString& format) {
    QList<FormatPiece> pieces;
    const auto addLiteral = [&](const QString& text) {
        if (!pieces.isEmpty() && pieces.last().field.isEmpty())
            pieces.last().literal += text;
        else
            pieces.append({QString(), text});
    };
    static const QString fieldLetters = QStringLiteral("dMyHhmszaAt");
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('\'')) {
                addLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0)
                end = format.size();
            addLiteral(format.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (!fieldLetters.contains(c)) {
            addLiteral(QString(c));
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        if ((c == QLatin1Char('a') || c == QLatin1Char('A')) && j < format.size() &&
            (format.at(j) == QLatin1Char('p') || format.at(j) == QLatin1Char('P'))) {
            ++j;
        } else {
            while (j < format.size() && format.at(j) == c)
                ++j;
        }
        pieces.append({format.mid(i, j - i), QString()});
        i = j;
    }
    return pieces;
}

// A time format without its seconds, as people leave them out: "H時mm分ss秒" as "H時mm分",
// "h:mm:ss AP" as "h:mm AP". Nothing when it has no seconds.
QList<FormatPiece> withoutSeconds(QList<FormatPiece> pieces) {
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!pieces.at(i).field.startsWith(QLatin1Char('s')))
            continue;
        if (i + 1 < pieces.size() && pieces.at(i + 1).field.isEmpty() &&
            !pieces.at(i + 1).literal.isEmpty() && pieces.at(i + 1).literal.at(0).isLetter()) {
            QString& word = pieces[i + 1].literal; // the seconds' own word, 秒 or 초
            qsizetype letters = 0;
            while (letters < word.size() && word.at(letters).isLetter())
                ++letters;
            word.remove(0, letters);
        } else if (i > 0 && pieces.at(i - 1).field.isEmpty()) {
            QString& separator = pieces[i - 1].literal;
            while (!separator.isEmpty() && !separator.back().isLetterOrNumber() &&
                   !separator.back().isSpace())
                separator.chop(1);
        }
        pieces.removeAt(i);
        return pieces;
    }
    return {};
}

bool isDateField(const FormatPiece& piece) {
    return piece.field == QLatin1String("d") || piece.field == QLatin1String("dd") ||
           piece.field.startsWith(QLatin1Char('M')) || piece.field.startsWith(QLatin1Char('y'));
}

// The marks of a literal once its words (which the parser reads as spaces) and spaces are gone.
QString marksOf(const QString& literal) {
    QString marks;
    for (const QChar c : literal) {
        if (!c.isLetterOrNumber() && !c.isMark() && !c.isSpace() &&
            c.category() != QChar::Other_Format)
            marks += c;
    }
    return marks;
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

// Whether an ordinal suffix belongs to the day: "1st", "2nd", "11th", "1er", "1º".
bool ordinalFits(const QString& suffix, int day) {
    if (suffix == QLatin1String("er"))
        return day == 1;
    if (suffix == QLatin1String("o")) // º, as the text is read in its compatibility form
        return true;
    QString english = QStringLiteral("th");
    if (day % 100 < 11 || day % 100 > 13) {
        if (day % 10 == 1)
            english = QStringLiteral("st");
        else if (day % 10 == 2)
            english = QStringLiteral("nd");
        else if (day % 10 == 3)
            english = QStringLiteral("rd");
    }
    return suffix == english;
}

// Words that join a date and its time in the long date-time formats of these languages.
QStringList joinersOf(QLocale::Language language) {
    switch (language) {
    case QLocale::French:
        return {QStringLiteral("à")};
    case QLocale::German:
        return {QStringLiteral("um")};
    case QLocale::Spanish:
        return {QStringLiteral("a las"), QStringLiteral("a la")};
    case QLocale::Catalan:
        return {QStringLiteral("a les"), QStringLiteral("a la")};
    case QLocale::Portuguese:
        return {QStringLiteral("às"), QStringLiteral("à")};
    case QLocale::Italian:
        return {QStringLiteral("alle"), QStringLiteral("all'")};
    case QLocale::Dutch:
        return {QStringLiteral("om")};
    case QLocale::Swedish:
    case QLocale::Danish:
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return {QStringLiteral("kl."), QStringLiteral("kl")};
    case QLocale::Finnish:
        return {QStringLiteral("klo")};
    case QLocale::Polish:
        return {QStringLiteral("o")};
    case QLocale::Czech:
        return {QStringLiteral("v")};
    case QLocale::Russian:
        return {QStringLiteral("в")};
    case QLocale::Ukrainian:
        return {QStringLiteral("о")};
    default:
        return {};
    }
}

// A number or a known word of the text, with what stands before it.
struct Token {
    QString text;
    QString gap;
    bool isWord = false;
    int month = 0;
    bool weekday = false;
    bool suffix = false;
    QString ordinal; ///< a suffix that followed the number
    int era = -1;
    bool firstYear = false;
};

// The eras of the modern Japanese calendar and the first day of each. An era's years count from
// its first day's year; 明治 counts from the lunisolar new year that it was made to reach back
// to, as the proleptic Gregorian calendar the rest of the program uses has that day.
struct Era {
    const char16_t* name;
    QDate firstDay;
};

const std::array<Era, 5>& japaneseEras() {
    static const std::array<Era, 5> eras{{{u"明治", QDate(1868, 1, 25)},
                                          {u"大正", QDate(1912, 7, 30)},
                                          {u"昭和", QDate(1926, 12, 25)},
                                          {u"平成", QDate(1989, 1, 8)},
                                          {u"令和", QDate(2019, 5, 1)}}};
    return eras;
}

// Replaces an era and its year ("昭和" "35", "平成" "元") by the Gregorian year it names, and
// gives the era's first day, before which no date of the era lies. Nothing when an era stands
// without its year or twice.
std::optional<QDate> replaceEra(QList<Token>& tokens) {
    std::optional<QDate> firstDay;
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        if (tokens.at(k).era < 0)
            continue;
        if (firstDay || k + 1 >= tokens.size())
            return QDate();
        const Token& year = tokens.at(k + 1);
        if (!year.gap.trimmed().isEmpty() || (year.isWord && !year.firstYear) ||
            !year.ordinal.isEmpty())
            return QDate();
        const int count = year.firstYear ? 1 : (year.text.size() <= 3 ? year.text.toInt() : 0);
        const Era& era = japaneseEras().at(static_cast<std::size_t>(tokens.at(k).era));
        const int gregorian = era.firstDay.year() + count - 1;
        if (count < 1 || gregorian > 9999)
            return QDate();
        firstDay = era.firstDay;
        Token replaced{QString::number(gregorian), tokens.at(k).gap, false, 0, false, false, {}};
        tokens.replace(k, replaced);
        tokens.removeAt(k + 1);
    }
    return firstDay;
}

} // namespace

LocaleDateText::LocaleDateText(const QLocale& locale)
    : m_locale(locale) {
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);

    const QString shortFormat = m_locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = shortFormat.indexOf(QLatin1Char('d'));
    const qsizetype m = shortFormat.indexOf(QLatin1Char('M'));
    const qsizetype y = shortFormat.indexOf(QLatin1Char('y'));
    // A short date that names its month (the C locale's "d MMM yyyy") gives no order for dates
    // written in numbers; month/day/year is then what the box's hint shows, and the POSIX order.
    const bool namesMonth = shortFormat.contains(QStringLiteral("MMM"));
    if (y >= 0 && y < m && y < d)
        m_order = Order::YearMonthDay;
    else if (namesMonth || (m >= 0 && m < d))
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

    if (m_locale.zeroDigit() != QLatin1String("0"))
        m_zeroDigit = m_locale.zeroDigit();

    // The marks between the short date's fields, so that "15/03 1960" reads where it is the
    // locale's own, and those its date formats put after the last field ("15.3.1960.").
    const QList<FormatPiece> own = formatPieces(m_shortDateFormat);
    for (qsizetype i = 1; i + 1 < own.size(); ++i) {
        if (own.at(i).field.isEmpty() && isDateField(own.at(i - 1)) && isDateField(own.at(i + 1)))
            m_ownGaps.append(marksOf(own.at(i).literal));
    }
    m_endMarks.append(QString());
    for (const QString& format :
         {m_shortDateFormat, shortFormat, m_locale.dateFormat(QLocale::LongFormat),
          m_locale.dateFormat(QLocale::NarrowFormat)}) {
        const QList<FormatPiece> pieces = formatPieces(format);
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

    buildReading(LocaleCase);
    buildReading(AnyCase);
    m_sameInBothFolds = m_readings[LocaleCase].words.keys() == m_readings[AnyCase].words.keys() &&
                        m_readings[LocaleCase].pmTexts == m_readings[AnyCase].pmTexts &&
                        m_readings[LocaleCase].joiners == m_readings[AnyCase].joiners;
}

QString LocaleDateText::normalized(const QString& text, Fold fold) const {
    // Compatibility forms read as what they stand for: the full-width digits and marks that East
    // Asian input methods type ("１９６０／３／１５"), the era squares (㍼ for 昭和) and the
    // narrow no-break space some locales put before am and pm.
    QString s = text.normalized(QString::NormalizationForm_KC);
    // Direction marks and other invisible format characters come along with dates copied from
    // right-to-left text and from some locales' own formats; they are no part of the date.
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    // The locale's own digits read as ASCII ones; ASCII digits read in every locale.
    if (m_zeroDigit.size() == 1) {
        const char16_t zero = m_zeroDigit.at(0).unicode();
        for (QChar& c : s) {
            if (c.unicode() >= zero && c.unicode() <= zero + 9)
                c = QChar(u'0' + (c.unicode() - zero));
        }
    } else if (m_zeroDigit.size() == 2) {
        const QChar high = m_zeroDigit.at(0);
        const char16_t zero = m_zeroDigit.at(1).unicode();
        QString ascii;
        ascii.reserve(s.size());
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s.at(i) == high && i + 1 < s.size() && s.at(i + 1).unicode() >= zero &&
                s.at(i + 1).unicode() <= zero + 9) {
                ascii += QChar(u'0' + (s.at(i + 1).unicode() - zero));
                ++i;
            } else {
                ascii += s.at(i);
            }
        }
        s = ascii;
    }
    // Commas of other scripts, from the locales' own long dates.
    for (const char16_t comma : {u'\u060C', u'\uFF0C', u'\u1363', u'\u2E41'})
        s.replace(QChar(comma), QLatin1Char(','));
    s = fold == LocaleCase ? m_locale.toLower(s) : s.toCaseFolded();
    return s.simplified();
}

void LocaleDateText::buildReading(Fold fold) {
    Reading& reading = m_readings[fold];
    const auto key = [&](const QString& name) {
        QString k = normalized(name, fold);
        while (k.endsWith(QLatin1Char('.')))
            k.chop(1);
        // A name must start with a letter to be found; one that starts with its number ("1月")
        // is read as that number and the word after it.
        if (k.isEmpty() || !isWordCharacter(codePointAt(k, 0)))
            return QString();
        return k;
    };
    const auto addNames = [&](QMap<QString, Word>& words, const QLocale& source) {
        for (int month = 1; month <= 12; ++month) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (const QString& name :
                     {source.monthName(month, format), source.standaloneMonthName(month, format)}) {
                    const QString k = key(name);
                    if (k.isEmpty())
                        continue;
                    Word& word = words[k];
                    word.month = word.month == 0 || word.month == month ? month : -1;
                }
            }
        }
        for (int day = 1; day <= 7; ++day) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (const QString& name :
                     {source.dayName(day, format), source.standaloneDayName(day, format)}) {
                    if (const QString k = key(name); !k.isEmpty())
                        words[k].weekday = true;
                }
            }
        }
    };

    QMap<QString, Word>& words = reading.words;
    addNames(words, m_locale);
    // The words of the locale's date formats: "de" in "15 de marzo de 2024", "г", "年".
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        for (const FormatPiece& piece : formatPieces(m_locale.dateFormat(format))) {
            QString word;
            const auto flush = [&] {
                if (const QString k = key(word); !k.isEmpty())
                    words[k].filler = true;
                word.clear();
            };
            for (const QChar c : piece.literal) {
                if (c.isLetter() || c.isMark() || c.isSurrogate())
                    word += c;
                else
                    flush();
            }
            flush();
        }
    }
    for (const char* suffix : {"st", "nd", "rd", "th", "º"})
        words[normalized(QString::fromUtf8(suffix), fold)].ordinal = true;
    if (m_locale.language() == QLocale::French)
        words[QStringLiteral("er")].ordinal = true;
    if (m_locale.language() == QLocale::Japanese) {
        for (std::size_t era = 0; era < japaneseEras().size(); ++era)
            words[QString::fromUtf16(japaneseEras().at(era).name)].era = static_cast<int>(era);
        words[QStringLiteral("元")].firstYear = true;
    }

    // English names read everywhere, where the locale has no other use for the word.
    QMap<QString, Word> english;
    addNames(english, QLocale(QLocale::English, QLocale::UnitedStates));
    english[QStringLiteral("sept")].month = 9;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (!words.contains(it.key()))
            words.insert(it.key(), it.value());
    }

    for (auto it = words.cbegin(); it != words.cend(); ++it)
        reading.wordsByFirst[it.key().at(0)].append(it.key());
    for (QStringList& list : reading.wordsByFirst) {
        std::sort(list.begin(), list.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    QStringList amTexts{normalized(m_locale.amText(), fold), QStringLiteral("am"),
                        QStringLiteral("a.m.")};
    QStringList pmTexts{normalized(m_locale.pmText(), fold), QStringLiteral("pm"),
                        QStringLiteral("p.m.")};
    for (const QString& text : pmTexts)
        reading.pmTexts.append(withoutSpaces(text));
    const QString half = alternatives(amTexts + pmTexts);

    // The locale's own ways of writing a time of day, the program's with seconds first.
    // Compiled on first use, so that the window does not wait for it at start.
    const auto addForm = [&](const QString& pattern, bool hourAlone) {
        reading.timeForms.append(
            {QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern)), hourAlone});
    };
    const auto timePattern = [&](const QList<FormatPiece>& pieces) {
        QString pattern;
        bool hasHour = false;
        for (const FormatPiece& piece : pieces) {
            const QString& f = piece.field;
            if (f.isEmpty()) {
                const QString text = normalized(piece.literal, fold);
                if (piece.literal.startsWith(QLatin1Char(' ')) || text.isEmpty())
                    pattern += QStringLiteral("\\s*");
                pattern += literalPattern(text);
                if (piece.literal.endsWith(QLatin1Char(' ')) && !text.isEmpty())
                    pattern += QStringLiteral("\\s*");
            } else if (f.startsWith(QLatin1Char('h')) || f.startsWith(QLatin1Char('H'))) {
                pattern += QStringLiteral("(?<hour>[0-9]{1,2})");
                hasHour = true;
            } else if (f == QLatin1String("m") || f == QLatin1String("s")) {
                pattern += QStringLiteral("(?<%1>[0-9]{1,2})")
                               .arg(f == QLatin1String("m") ? "minute" : "second");
            } else if (f == QLatin1String("mm") || f == QLatin1String("ss")) {
                pattern += QStringLiteral("(?<%1>[0-9]{2})")
                               .arg(f == QLatin1String("mm") ? "minute" : "second");
            } else if (f.startsWith(QLatin1Char('z'))) {
                pattern += QStringLiteral("[0-9]{1,3}");
            } else if (f.startsWith(QLatin1Char('a')) || f.startsWith(QLatin1Char('A'))) {
                pattern += QStringLiteral("(?<half>%1)").arg(half);
            } else if (f.startsWith(QLatin1Char('t'))) {
                continue; // the time zone, which a day count has no use for
            } else {
                return QString();
            }
        }
        return hasHour ? pattern : QString();
    };
    QStringList patterns;
    for (const QString& format : {m_timeFormat, m_locale.timeFormat(QLocale::ShortFormat),
                                  m_locale.timeFormat(QLocale::LongFormat)}) {
        const QList<FormatPiece> pieces = formatPieces(format);
        for (const QList<FormatPiece>& form : {pieces, withoutSeconds(pieces)}) {
            const QString pattern = timePattern(form);
            if (!pattern.isEmpty() && !patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    for (const QString& pattern : patterns)
        addForm(pattern, false);
    // What people type in any locale: "13:45", "1:45:30 pm", "1 PM", "午後1:45".
    addForm(QStringLiteral("(?<hour>[0-9]{1,2})(?::(?<minute>[0-9]{2})(?::(?<second>[0-9]{2})"
                           "(?:[.,][0-9]{1,9})?)?)?(?:\\s*(?<half>%1))?")
                .arg(half),
            false);
    addForm(QStringLiteral("(?<half>%1)\\s*(?<hour>[0-9]{1,2})(?::(?<minute>[0-9]{2})"
                           "(?::(?<second>[0-9]{2}))?)?")
                .arg(half),
            false);
    if (m_locale.language() == QLocale::French) // "13h45", "13 h 45", "13 h"
        addForm(QStringLiteral("(?<hour>[0-9]{1,2})\\s*h\\s*(?<minute>[0-9]{2})?"), true);
    if (m_locale.language() == QLocale::German) // "13 Uhr", "13:45 Uhr"
        addForm(QStringLiteral("(?<hour>[0-9]{1,2})(?::(?<minute>[0-9]{2}))?\\s*uhr"), true);

    reading.joiners.append(QStringLiteral("at"));
    for (const QString& joiner : joinersOf(m_locale.language()))
        reading.joiners.append(normalized(joiner, fold));
}

std::optional<DateValue> LocaleDateText::parseDate(std::string_view text) const {
    return parse(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::optional<DateValue> LocaleDateText::parse(const QString& text) const {
    if (text.size() > LongestDateText)
        return std::nullopt;
    QString previous;
    for (const Fold fold : {LocaleCase, AnyCase}) {
        const QString s = normalized(text, fold);
        if (s.isEmpty() || (s == previous && m_sameInBothFolds))
            return std::nullopt;
        if (const auto value = parseNormalized(s, m_readings[fold]))
            return value;
        previous = s;
    }
    return std::nullopt;
}

std::optional<DateValue> LocaleDateText::parseNormalized(const QString& s,
                                                         const Reading& reading) const {
    static const QRegularExpression iso(QStringLiteral("^[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}[t ]"));
    if (iso.match(s).hasMatch()) {
        if (const auto value = parseIso(s))
            return value;
    }
    if (const auto day = parseDatePart(s, reading))
        return day;

    // A time of day after the date, then before it; the shortest time first. A candidate that
    // is no time (the year of "15 3 60", say) leaves the split to the next candidate.
    for (qsizetype k = s.size() - 1; k > 0; --k) {
        if (s.at(k) != QLatin1Char(' ') && s.at(k) != QLatin1Char(','))
            continue;
        const auto time = parseTimePart(s.mid(k + 1).trimmed(), reading);
        if (!time)
            continue;
        QString date = s.left(k).trimmed();
        if (s.at(k) == QLatin1Char(' ') && date.endsWith(QLatin1Char(','))) {
            date.chop(1);
        } else if (s.at(k) == QLatin1Char(' ')) {
            for (const QString& joiner : reading.joiners) {
                if (date.endsWith(QLatin1Char(' ') + joiner)) {
                    date.chop(joiner.size());
                    break;
                }
            }
        }
        if (const auto day = parseDatePart(date.trimmed(), reading))
            return *day + *time;
    }
    for (qsizetype k = 1; k < s.size(); ++k) {
        if (s.at(k) != QLatin1Char(' ') && s.at(k) != QLatin1Char(','))
            continue;
        QString time = s.left(k).trimmed();
        if (s.at(k) == QLatin1Char(' ') && time.endsWith(QLatin1Char(',')))
            time.chop(1);
        const auto fraction = parseTimePart(time.trimmed(), reading);
        if (!fraction)
            continue;
        if (const auto day = parseDatePart(s.mid(k + 1).trimmed(), reading))
            return *day + *fraction;
    }
    return std::nullopt;
}

// ISO 8601 as programs write it. A zone designator is read and set aside: the date and time
// stand as written. The program counts calendar days from a birth date, and moving a time into
// the reader's zone would carry "1960-03-15T23:30-05:00" into another day. Fractions of a
// second are dropped, as a clock shows the second that has begun.
std::optional<DateValue> LocaleDateText::parseIso(const QString& s) const {
    static const QRegularExpression pattern(QStringLiteral(
        "^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})[t ]([0-9]{1,2}):([0-9]{2})"
        "(?::([0-9]{2})(?:[.,][0-9]{1,9})?)? ?(z|[-+\\x{2212}]([0-9]{2})(?::?([0-9]{2}))?)?$"));
    const auto match = pattern.match(s);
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

std::optional<double> LocaleDateText::parseTimePart(const QString& text,
                                                    const Reading& reading) const {
    if (text.isEmpty())
        return std::nullopt;
    for (const TimeForm& form : reading.timeForms) {
        const auto match = form.pattern.match(text);
        if (!match.hasMatch())
            continue;
        const QString half = withoutSpaces(match.captured(QStringLiteral("half")));
        const bool hasMinutes = match.capturedLength(QStringLiteral("minute")) > 0;
        if (half.isEmpty() && !hasMinutes && !form.hourAlone)
            continue;
        int hour = match.captured(QStringLiteral("hour")).toInt();
        const int minute = hasMinutes ? match.captured(QStringLiteral("minute")).toInt() : 0;
        const int second = match.capturedLength(QStringLiteral("second")) > 0
                               ? match.captured(QStringLiteral("second")).toInt()
                               : 0;
        if (minute > 59 || second > 59)
            continue;
        if (half.isEmpty()) {
            if (hour > 23)
                continue;
        } else {
            if (hour < 1 || hour > 12)
                continue;
            hour = hour % 12 + (reading.pmTexts.contains(half) ? 12 : 0);
        }
        return static_cast<double>(hour * 3600 + minute * 60 + second) / SecondsPerDay;
    }
    return std::nullopt;
}

std::optional<DateValue> LocaleDateText::parseDatePart(const QString& s,
                                                       const Reading& reading) const {
    // Numbers and known words, with what stands between them. A word of the locale's formats
    // stands for a space: "15 de marzo de 2024" reads as "15 marzo 2024".
    QList<Token> tokens;
    QString gap;
    qsizetype i = 0;
    while (i < s.size()) {
        if (isAsciiDigit(s.at(i))) {
            qsizetype j = i;
            while (j < s.size() && isAsciiDigit(s.at(j)))
                ++j;
            tokens.append({s.mid(i, j - i), gap, false, 0, false, false, {}, -1, false});
            gap.clear();
            i = j;
            continue;
        }
        if (!isWordCharacter(codePointAt(s, i))) {
            gap += s.at(i);
            ++i;
            continue;
        }
        const auto candidates = reading.wordsByFirst.constFind(s.at(i));
        if (candidates == reading.wordsByFirst.cend())
            return std::nullopt;
        const QString* found = nullptr;
        for (const QString& candidate : *candidates) {
            if (QStringView(s).mid(i).startsWith(candidate) && endsWord(s, i + candidate.size())) {
                found = &candidate;
                break;
            }
        }
        if (!found)
            return std::nullopt;
        const Word word = reading.words.value(*found);
        i += found->size();
        if (word.filler) {
            gap += QLatin1Char(' ');
            continue;
        }
        tokens.append({*found, gap, true, word.month, word.weekday, word.ordinal, {}, word.era,
                       word.firstYear});
        gap.clear();
    }
    QString trailing = gap;

    // An ordinal suffix joins the number just before it.
    for (qsizetype k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens.at(k);
        if (!token.suffix)
            continue;
        if (k > 0 && !tokens.at(k - 1).isWord && token.gap.isEmpty() &&
            tokens.at(k - 1).ordinal.isEmpty()) {
            tokens[k - 1].ordinal = token.text;
            tokens.removeAt(k);
            --k;
        } else if (token.month == 0 && !token.weekday) {
            return std::nullopt;
        }
    }

    const std::optional<QDate> eraStart = replaceEra(tokens);
    if (eraStart && !eraStart->isValid())
        return std::nullopt;
    const auto read = [&]() -> std::optional<DateValue> {
        // A weekday before or after the date, as the long formats write it.
        static const QRegularExpression weekdayGap(QStringLiteral("^[.,-]{0,2}$"));
        if (tokens.size() == 4) {
            if (tokens.first().weekday && !tokens.at(1).gap.isEmpty() &&
                weekdayGap.match(withoutSpaces(tokens.at(1).gap)).hasMatch()) {
                tokens.removeFirst();
                tokens.first().gap.clear();
            } else if (tokens.last().weekday && !tokens.last().gap.isEmpty() &&
                       weekdayGap.match(withoutSpaces(tokens.last().gap)).hasMatch() &&
                       m_endMarks.contains(withoutSpaces(trailing))) {
                tokens.removeLast();
                trailing.clear();
            }
        }
        if (tokens.size() != 3)
            return std::nullopt;
        if (!withoutSpaces(tokens.first().gap).isEmpty() ||
            !m_endMarks.contains(withoutSpaces(trailing)))
            return std::nullopt;
        const QString gap1 = withoutSpaces(tokens.at(1).gap);
        const QString gap2 = withoutSpaces(tokens.at(2).gap);
        if (tokens.at(1).gap.isEmpty() || tokens.at(2).gap.isEmpty())
            return std::nullopt;

        const QString& a = tokens.at(0).text;
        const QString& b = tokens.at(1).text;
        const QString& c = tokens.at(2).text;
        const int names = static_cast<int>(
            std::count_if(tokens.cbegin(), tokens.cend(), [](const Token& t) { return t.isWord; }));
        if (names == 0) {
            if (std::any_of(tokens.cbegin(), tokens.cend(),
                            [](const Token& t) { return !t.ordinal.isEmpty(); }))
                return std::nullopt;
            static const QRegularExpression numberGap(QStringLiteral("^[/.-]?$"));
            const bool sameGaps = gap1 == gap2 && numberGap.match(gap1).hasMatch();
            if (!sameGaps && QStringList{gap1, gap2} != m_ownGaps)
                return std::nullopt;
            // A four-digit year written first is a year, whatever the locale's order.
            if (a.size() == 4)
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
        if (names != 1)
            return std::nullopt;

        // A month name before the day ("March 15, 1960") or after it ("15 March 1960"); with a
        // four-digit year first, the day and the month follow in either order ("1960. március 15.",
        // "1960 ж. 15 наурыз").
        static const QRegularExpression nameGap(QStringLiteral("^\\.?[,/-]?$"));
        if (!nameGap.match(gap1).hasMatch() || !nameGap.match(gap2).hasMatch())
            return std::nullopt;
        const auto monthOf = [&](const Token& token) -> std::optional<int> {
            const int month = token.month;
            return month > 0 ? std::optional<int>(month) : std::nullopt;
        };
        const auto dayOfToken = [](const Token& token) -> std::optional<int> {
            const auto day = number(token.text, 1, 2);
            if (day && !token.ordinal.isEmpty() && !ordinalFits(token.ordinal, *day))
                return std::nullopt;
            return day;
        };
        const auto plainYear = [](const Token& token) -> std::optional<int> {
            return token.ordinal.isEmpty() ? yearOf(token.text) : std::nullopt;
        };
        if (tokens.at(0).isWord)
            return dateOf(plainYear(tokens.at(2)), monthOf(tokens.at(0)), dayOfToken(tokens.at(1)));
        if (tokens.at(1).isWord) {
            if (a.size() == 4)
                return dateOf(plainYear(tokens.at(0)), monthOf(tokens.at(1)), dayOfToken(tokens.at(2)));
            return dateOf(plainYear(tokens.at(2)), monthOf(tokens.at(1)), dayOfToken(tokens.at(0)));
        }
        if (a.size() == 4)
            return dateOf(plainYear(tokens.at(0)), monthOf(tokens.at(2)), dayOfToken(tokens.at(1)));
        return std::nullopt;
    }();
    if (read && eraStart && *read < dayOf(*eraStart))
        return std::nullopt;
    return read;
}

DateValue LocaleDateText::dayOf(const QDate& date) {
    return static_cast<DateValue>(date.toJulianDay() - JulianDayOfZero);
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
