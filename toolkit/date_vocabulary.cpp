#include "toolkit/date_vocabulary.h"

#include "toolkit/date_format_pieces.h"

#include <algorithm>
#include <vector>

namespace toolkit::dates {

namespace {

struct Suffix {
    const char16_t* text;
    Ordinal fits;
};

struct Era {
    const char16_t* name;
    int year, month, day; ///< its first day
};

/// What a language writes in its dates and times that Qt's locale data does not list.
struct LanguageWords {
    QLocale::Language language; ///< AnyLanguage: read in every locale
    std::vector<const char16_t*> joiners;
    std::vector<Suffix> ordinals;
    std::vector<Era> eras;
    const char16_t* firstYear = nullptr; ///< the word that stands for an era's year 1
    std::vector<const char*> hourForms;
};

const std::vector<LanguageWords>& languageWords() {
    static const std::vector<LanguageWords> table{
        {QLocale::AnyLanguage,
         {u"at"},
         {{u"st", Ordinal::St},
          {u"nd", Ordinal::Nd},
          {u"rd", Ordinal::Rd},
          {u"th", Ordinal::Th},
          {u"º", Ordinal::AnyDay}},
         {},
         nullptr,
         {}},
        {QLocale::French,
         {u"à"},
         {{u"er", Ordinal::FirstDay}},
         {},
         nullptr,
         {"(?<hour>[0-9]{1,2})\\s*h\\s*(?<minute>[0-9]{2})?"}}, // "13h45", "13 h 45", "13 h"
        {QLocale::German,
         {u"um"},
         {},
         {},
         nullptr,
         {"(?<hour>[0-9]{1,2})(?::(?<minute>[0-9]{2}))?\\s*uhr"}}, // "13 Uhr", "13:45 Uhr"
        {QLocale::Spanish, {u"a las", u"a la"}, {}, {}, nullptr, {}},
        {QLocale::Catalan, {u"a les", u"a la"}, {}, {}, nullptr, {}},
        {QLocale::Portuguese, {u"às", u"à"}, {}, {}, nullptr, {}},
        {QLocale::Italian, {u"alle", u"all'"}, {}, {}, nullptr, {}},
        {QLocale::Dutch, {u"om"}, {}, {}, nullptr, {}},
        {QLocale::Swedish, {u"kl.", u"kl"}, {}, {}, nullptr, {}},
        {QLocale::Danish, {u"kl.", u"kl"}, {}, {}, nullptr, {}},
        {QLocale::NorwegianBokmal, {u"kl.", u"kl"}, {}, {}, nullptr, {}},
        {QLocale::NorwegianNynorsk, {u"kl.", u"kl"}, {}, {}, nullptr, {}},
        {QLocale::Finnish, {u"klo"}, {}, {}, nullptr, {}},
        {QLocale::Polish, {u"o"}, {}, {}, nullptr, {}},
        {QLocale::Czech, {u"v"}, {}, {}, nullptr, {}},
        {QLocale::Russian, {u"в"}, {}, {}, nullptr, {}},
        {QLocale::Ukrainian, {u"о"}, {}, {}, nullptr, {}},
        // The eras of the modern calendar, from their first days. 明治 counts from the lunisolar
        // new year it was made to reach back to, a day the proleptic Gregorian calendar the rest
        // of the program uses has as 25 January 1868.
        {QLocale::Japanese,
         {},
         {},
         {{u"明治", 1868, 1, 25},
          {u"大正", 1912, 7, 30},
          {u"昭和", 1926, 12, 25},
          {u"平成", 1989, 1, 8},
          {u"令和", 2019, 5, 1}},
         u"元",
         {}},
    };
    return table;
}

// Month names that the names Qt gives leave out.
struct ExtraMonth {
    const char16_t* name;
    int month;
};
constexpr ExtraMonth EnglishExtraMonths[] = {{u"sept", 9}};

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

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

char32_t codePointBefore(const QString& s, qsizetype i) {
    if (s.at(i - 1).isLowSurrogate() && i >= 2 && s.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(s.at(i - 2), s.at(i - 1));
    return s.at(i - 1).unicode();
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

// A name as the vocabulary keys it: normalized, without trailing dots. A name must start with a
// letter to be found; one that starts with its number ("1月") is read as that number and the
// word after it, so it gets no key.
QString keyOf(const QString& name, const Normalizer& normalize, Fold fold) {
    QString k = normalize(name, fold);
    while (k.endsWith(QLatin1Char('.')))
        k.chop(1);
    if (k.isEmpty() || !isWordCharacter(codePointAt(k, 0)))
        return {};
    return k;
}

// A month name that starts with its number ("3월", "3月") reads as that number and the word after
// it, which stands for a space as the words of the date formats do. Some locales' formats write
// that word themselves ("M월"), others take it from the name ("MMMM"), and which one a locale
// does changes from one release of its data to the next.
void addNumberedMonthWord(QMap<QString, Word>& words, const QString& name,
                          const Normalizer& normalize, Fold fold) {
    const QString text = normalize(name, fold);
    qsizetype digits = 0;
    while (digits < text.size() && isAsciiDigit(text.at(digits)))
        ++digits;
    if (digits == 0)
        return;
    if (const QString k = keyOf(text.mid(digits).trimmed(), normalize, fold); !k.isEmpty())
        words[k].filler = true;
}

void addNames(QMap<QString, Word>& words, const QLocale& source, const Normalizer& normalize,
              Fold fold) {
    for (int month = 1; month <= 12; ++month) {
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString& name :
                 {source.monthName(month, format), source.standaloneMonthName(month, format)}) {
                const QString k = keyOf(name, normalize, fold);
                if (k.isEmpty()) {
                    addNumberedMonthWord(words, name, normalize, fold);
                    continue;
                }
                Word& word = words[k];
                word.month = word.month == 0 || word.month == month ? month : -1;
            }
        }
    }
    for (int day = 1; day <= 7; ++day) {
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString& name :
                 {source.dayName(day, format), source.standaloneDayName(day, format)}) {
                if (const QString k = keyOf(name, normalize, fold); !k.isEmpty())
                    words[k].weekday = true;
            }
        }
    }
}

// The words of the locale's date formats: "de" in "15 de marzo de 2024", "г", "年".
void addFormatWords(QMap<QString, Word>& words, const QLocale& locale,
                    const Normalizer& normalize, Fold fold) {
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        for (const FormatPiece& piece : formatPieces(locale.dateFormat(format))) {
            QString word;
            const auto flush = [&] {
                if (const QString k = keyOf(word, normalize, fold); !k.isEmpty())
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
}

} // namespace

bool isWordCharacter(char32_t c) {
    return QChar::isLetter(c) || QChar::isMark(c);
}

char32_t codePointAt(const QString& s, qsizetype i) {
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
    return s.at(i).unicode();
}

Vocabulary::Vocabulary(const QLocale& locale, const Normalizer& normalize, Fold fold) {
    addNames(m_words, locale, normalize, fold);
    addFormatWords(m_words, locale, normalize, fold);
    for (const LanguageWords& language : languageWords()) {
        if (language.language != QLocale::AnyLanguage && language.language != locale.language())
            continue;
        for (const Suffix& suffix : language.ordinals)
            m_words[normalize(QString::fromUtf16(suffix.text), fold)].ordinal = suffix.fits;
        for (const Era& era : language.eras) {
            m_words[normalize(QString::fromUtf16(era.name), fold)].eraFirstDay =
                QDate(era.year, era.month, era.day);
        }
        if (language.firstYear)
            m_words[normalize(QString::fromUtf16(language.firstYear), fold)].firstYear = true;
        for (const char16_t* joiner : language.joiners)
            m_joiners.append(normalize(QString::fromUtf16(joiner), fold));
        for (const char* form : language.hourForms)
            m_hourForms.append(QString::fromUtf8(form));
    }

    QMap<QString, Word> english;
    addNames(english, QLocale(QLocale::English, QLocale::UnitedStates), normalize, fold);
    for (const ExtraMonth& extra : EnglishExtraMonths)
        english[QString::fromUtf16(extra.name)].month = extra.month;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (!m_words.contains(it.key()))
            m_words.insert(it.key(), it.value());
    }

    for (auto it = m_words.cbegin(); it != m_words.cend(); ++it)
        m_wordsByFirst[it.key().at(0)].append(it.key());
    for (QStringList& list : m_wordsByFirst) {
        std::sort(list.begin(), list.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }
}

std::optional<FoundWord> Vocabulary::wordAt(const QString& text, qsizetype i) const {
    const auto candidates = m_wordsByFirst.constFind(text.at(i));
    if (candidates == m_wordsByFirst.cend())
        return std::nullopt;
    for (const QString& candidate : *candidates) {
        if (QStringView(text).mid(i).startsWith(candidate) && endsWord(text, i + candidate.size()))
            return FoundWord{m_words.value(candidate), candidate};
    }
    return std::nullopt;
}

bool Vocabulary::sameWords(const Vocabulary& other) const {
    return m_words.keys() == other.m_words.keys() && m_joiners == other.m_joiners;
}

bool Vocabulary::ordinalFits(Ordinal ordinal, int day) {
    switch (ordinal) {
    case Ordinal::None:
        return false;
    case Ordinal::AnyDay:
        return true;
    case Ordinal::FirstDay:
        return day == 1;
    default:
        break;
    }
    Ordinal english = Ordinal::Th;
    if (day % 100 < 11 || day % 100 > 13) {
        if (day % 10 == 1)
            english = Ordinal::St;
        else if (day % 10 == 2)
            english = Ordinal::Nd;
        else if (day % 10 == 3)
            english = Ordinal::Rd;
    }
    return ordinal == english;
}

} // namespace toolkit::dates
