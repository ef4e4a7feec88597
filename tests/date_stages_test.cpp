// Each stage of the date parser on its own, so that a fault shows in the stage that has it: the
// text brought to one form, the words of the vocabulary, the time of day, the date grammar, the
// short date's shape and the texts written. The whole parser's tables are in date_text_test.

#include "toolkit/date_grammar.h"
#include "toolkit/date_normalizer.h"
#include "toolkit/date_order.h"
#include "toolkit/date_vocabulary.h"
#include "toolkit/date_writer.h"
#include "toolkit/locale_date_text.h"
#include "toolkit/time_of_day.h"

#include <QTest>

using chart::DateValue;
using toolkit::dates::DateOrder;
using toolkit::LocaleDateText;
namespace dates = toolkit::dates;

// QTest carries column values as Qt metatypes, and Fold is a column of the normalizing table. The
// macro has to stand at global scope, ahead of the tests.
Q_DECLARE_METATYPE(toolkit::dates::Fold)
Q_DECLARE_METATYPE(toolkit::dates::Ordinal)

namespace {

// Expected days go through the conversion of LocaleDateText itself, so they are on the same scale
// as the values the stages return. A fault in that conversion would therefore not show in these
// tables.
DateValue dayOf(int year, int month, int day) {
    return LocaleDateText::dayOf(QDate(year, month, day));
}

// The stages as the service builds them for one locale, in the locale's own case fold.
struct Stages {
    explicit Stages(const QLocale& locale)
        : normalize(locale)
        , vocabulary(locale, normalize, dates::LocaleCase)
        , time(locale, dates::timeFormatWithSeconds(locale), normalize, dates::LocaleCase,
               vocabulary)
        , grammar(locale, DateOrder(locale)) {}

    // Members are built in the order declared here, whatever the constructor's list says. The
    // vocabulary is built from the normalizer and the time of day from both, so those two have to
    // stay first.
    dates::Normalizer normalize;
    dates::Vocabulary vocabulary;
    dates::TimeOfDay time;
    dates::DateGrammar grammar;
};

} // namespace

class DateStagesTest : public QObject {
    Q_OBJECT

private slots:
    void normalizing_data();
    void normalizing();
    void vocabulary_data();
    void vocabulary();
    void ordinalSuffixes_data();
    void ordinalSuffixes();
    void joiningWords();
    void timeOfDay_data();
    void timeOfDay();
    void dateGrammar_data();
    void dateGrammar();
    void isoDateTime_data();
    void isoDateTime();
    void shortDateShape_data();
    void shortDateShape();
    void timeFormatWritten_data();
    void timeFormatWritten();
};

void DateStagesTest::normalizing_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<dates::Fold>("fold");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char* locale, dates::Fold fold, const char* input,
                        const char* expected) {
        // The fold is part of the row name because "EKIM" stands in the table twice for tr_TR,
        // once for each fold.
        QTest::addRow("%s %s %s", locale, fold == dates::LocaleCase ? "locale" : "any", input)
            << locale << fold << QString::fromUtf8(input) << QString::fromUtf8(expected);
    };
    row("ja_JP", dates::LocaleCase, "１９６０／３／１５　１３：４５", "1960/3/15 13:45");
    // The single era character is split into the two the vocabulary knows the era by.
    row("ja_JP", dates::LocaleCase, "㍼35年", "昭和35年");
    // Half-width kana become full-width, and a separate voicing mark joins its letter: six
    // characters in, five out.
    row("ja_JP", dates::LocaleCase, "ﾆﾁﾖｳﾋﾞ", "ニチヨウビ");
    row("en_US", dates::LocaleCase, "1:45\u202FPM", "1:45 pm");
    // The invisible direction marks are dropped, as they would otherwise stand between the text's
    // ends and its digits.
    row("en_US", dates::LocaleCase, "\u200f3/15/1960\u200e", "3/15/1960");
    // A run of white space becomes one space and the ends are trimmed, but the space before a
    // slash stays.
    row("en_US", dates::LocaleCase, "  3 \t/15\n/1960 ", "3 /15 /1960");
    // Digits of another script are left alone in a locale that doesn't write with them; the next
    // row has such digits turned into ASCII for ar_EG.
    row("en_US", dates::LocaleCase, "٣/١٥/١٩٦٠", "٣/١٥/١٩٦٠");
    row("ar_EG", dates::LocaleCase, "١٥‏/٣‏/١٩٩٨", "15/3/1998");
    row("ar_EG", dates::LocaleCase, "الجمعة، ١٥", "الجمعة, 15");
    // The Ethiopic wordspace becomes a space and merges with the one after it, while the two other
    // marks become commas.
    row("am_ET", dates::LocaleCase, "ዓርብ፣ 15፡ 3፥", "ዓርብ, 15 3,");
    // The dot in front of a Shavian word is dropped. The next row guards the Catalan one, which
    // stands between two letters and belongs to the word.
    row("en_US", dates::LocaleCase, "1960 ·𐑥𐑸𐑗 15", "1960 𐑥𐑸𐑗 15");
    row("ca_ES", dates::LocaleCase, "l·l", "l·l");
    row("fa_IR", dates::LocaleCase, "۱۹۹۸/۳/۱۵", "1998/3/15");
    // These digits lie outside the basic plane, so each takes two QChars in the input and one in
    // the result.
    row("ccp_BD", dates::LocaleCase, "𑄷𑄸/𑄹/𑄷𑄿𑄿𑄾", "12/3/1998");
    row("tr_TR", dates::LocaleCase, "EKİM", "ekim");
    row("tr_TR", dates::LocaleCase, "EKIM", "ekım");
    row("tr_TR", dates::AnyCase, "EKIM", "ekim");
    row("de_DE", dates::AnyCase, "MÄRZ", "märz");
}

void DateStagesTest::normalizing() {
    QFETCH(QString, locale);
    QFETCH(dates::Fold, fold);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(dates::Normalizer(QLocale(locale))(input, fold), expected);
}

void DateStagesTest::vocabulary_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length"); ///< 0: no word found
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("weekday");
    QTest::addColumn<bool>("filler");
    QTest::addColumn<QDate>("eraFirstDay");

    const auto row = [](const char* locale, const char* text, int length, int month = 0,
                        bool weekday = false, bool filler = false, QDate era = {}) {
        QTest::addRow("%s %s", locale, text) << locale << QString::fromUtf8(text) << length
                                             << month << weekday << filler << era;
    };
    // The length covers the word alone: 5 for "march", without the space and the day.
    row("en_US", "march 15", 5, 3);
    row("en_US", "mar 15", 3, 3);
    row("en_US", "sept 15", 4, 9);
    row("en_US", "tuesday,", 7, 0, true);
    // No word is found at the front of a longer one: neither "march" here nor "mar" in "marzo"
    // below.
    row("en_US", "marchy", 0);
    row("en_US", "marzo", 0);
    row("es_ES", "marzo", 5, 3);
    row("es_ES", "de marzo", 2, 0, false, true);
    row("de_DE", "märz", 4, 3);
    row("de_DE", "march", 5, 3); // English names read everywhere
    row("ru_RU", "марта", 5, 3);
    // The full stop is not part of the word, so the length is 1.
    row("ru_RU", "г.", 1, 0, false, true);
    row("tr_TR", "ekim", 4, 10);
    // The longest name has to win: "tháng 1", month 1, also fits the first seven characters of
    // this text.
    row("vi_VN", "tháng 12", 8, 12);
    row("ja_JP", "年3月", 1, 0, false, true);
    row("ja_JP", "金曜日", 3, 0, true);
    // An era word carries its first day, from which the date grammar can count years and refuse
    // earlier dates.
    row("ja_JP", "昭和35年", 2, 0, false, false, QDate(1926, 12, 25));
    row("ja_JP", "明治", 2, 0, false, false, QDate(1868, 1, 25));
    row("ja_JP", "令和", 2, 0, false, false, QDate(2019, 5, 1));
    // Era names belong to the Japanese locale; the same characters are no word in zh_CN.
    row("zh_CN", "昭和", 0);
}

void DateStagesTest::vocabulary() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, month);
    QFETCH(bool, weekday);
    QFETCH(bool, filler);
    QFETCH(QDate, eraFirstDay);
    const dates::Normalizer normalize{QLocale(locale)};
    const dates::Vocabulary vocabulary(QLocale(locale), normalize, dates::LocaleCase);
    // The text is looked up as it stands, without normalizing, so the table has to give it in
    // folded form already.
    const auto found = vocabulary.wordAt(text, 0);
    QCOMPARE(found.has_value(), length > 0);
    if (!found)
        return;
    QCOMPARE(found->text.size(), length);
    QCOMPARE(found->word.month, month);
    QCOMPARE(found->word.weekday, weekday);
    QCOMPARE(found->word.filler, filler);
    QCOMPARE(found->word.eraFirstDay, eraFirstDay);
}

void DateStagesTest::ordinalSuffixes_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QList<int>>("fits");
    QTest::addColumn<QList<int>>("doesNotFit");

    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, so they stand among the days
    // refused by the first three rows.
    QTest::newRow("st") << "en_US" << "st" << QList<int>{1, 21, 31} << QList<int>{11, 2};
    QTest::newRow("nd") << "en_US" << "nd" << QList<int>{2, 22} << QList<int>{12, 1};
    QTest::newRow("rd") << "en_US" << "rd" << QList<int>{3, 23} << QList<int>{13, 4};
    QTest::newRow("th") << "en_US" << "th" << QList<int>{4, 11, 12, 13, 20}
                        << QList<int>{1, 21, 22, 23};
    QTest::newRow("º") << "es_ES" << "º" << QList<int>{1, 2, 15, 31} << QList<int>{};
    QTest::newRow("er") << "fr_FR" << "er" << QList<int>{1} << QList<int>{2, 11, 21};
    QTest::newRow("er outside French") << "en_US" << "er" << QList<int>{} << QList<int>{1};
}

void DateStagesTest::ordinalSuffixes() {
    QFETCH(QString, locale);
    QFETCH(QString, suffix);
    QFETCH(QList<int>, fits);
    QFETCH(QList<int>, doesNotFit);
    const dates::Normalizer normalize{QLocale(locale)};
    const dates::Vocabulary vocabulary(QLocale(locale), normalize, dates::LocaleCase);
    const auto found = vocabulary.wordAt(normalize(suffix, dates::LocaleCase), 0);
    // A suffix the locale doesn't know gives Ordinal::None, which must fit no day; the row "er
    // outside French" relies on this.
    const dates::Ordinal ordinal = found ? found->word.ordinal : dates::Ordinal::None;
    for (const int day : fits)
        QVERIFY2(dates::Vocabulary::ordinalFits(ordinal, day), qPrintable(QString::number(day)));
    for (const int day : doesNotFit)
        QVERIFY2(!dates::Vocabulary::ordinalFits(ordinal, day), qPrintable(QString::number(day)));
}

// "at" joins a date and its time in every language; the others only in their own.
void DateStagesTest::joiningWords() {
    // Returns the list by value, so it outlives the vocabulary, which is gone at the end of the
    // statement.
    const auto joiners = [](const char* locale) {
        const dates::Normalizer normalize{QLocale(locale)};
        return dates::Vocabulary(QLocale(locale), normalize, dates::LocaleCase).joiners();
    };
    QCOMPARE(joiners("en_US"), QStringList{"at"});
    QCOMPARE(joiners("de_DE"), (QStringList{"at", "um"}));
    // The order counts in these comparisons. "a las" comes before "a la", and "kl." before "kl"
    // below, since the shorter one also matches the front of the longer.
    QCOMPARE(joiners("es_ES"), (QStringList{"at", "a las", "a la"}));
    QCOMPARE(joiners("ru_RU"), (QStringList{"at", "в"}));
    QCOMPARE(joiners("nb_NO"), (QStringList{"at", "kl.", "kl"}));
}

void DateStagesTest::timeOfDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("seconds"); ///< -1: no time of day

    const auto row = [](const char* locale, const char* input, int seconds) {
        QTest::addRow("%s %s", locale, input) << locale << QString::fromUtf8(input) << seconds;
    };
    const int quarterToTwo = 13 * 3600 + 45 * 60;
    row("en_US", "1:45 PM", quarterToTwo);
    row("en_US", "1:45\u202FPM", quarterToTwo);
    row("en_US", "1:45:30 p.m.", quarterToTwo + 30);
    row("en_US", "1 pm", 13 * 3600);
    // Twelve is the hour that doesn't follow the plain rule of adding 12 for pm: 12 am is 0
    // seconds, and 12:30 pm in the next row is 45000.
    row("en_US", "12 am", 0);
    row("en_US", "12:30 pm", 12 * 3600 + 1800);
    row("en_US", "13:45", quarterToTwo);
    row("en_US", "0:00:01", 1);
    // The fraction is cut off, not rounded up to 31 seconds.
    row("en_US", "13:45:30.999", quarterToTwo + 30);
    // A bare number is no time. An hour alone needs a marker or unit, as in "1 pm", "13 h" or "13
    // Uhr".
    row("en_US", "13", -1);
    // With am or pm the hour has to be 1 to 12, so both 13 and, in the next row, 0 are refused.
    row("en_US", "13:45 pm", -1);
    row("en_US", "0:30 am", -1);
    row("en_US", "24:00", -1);
    row("en_US", "12:60", -1);
    row("en_US", "1:45 pm pm", -1);
    // The h between hours and minutes is read in French but not in English, so the same input has
    // a row for each.
    row("en_US", "13h45", -1);
    row("fr_FR", "13h45", quarterToTwo);
    row("fr_FR", "13 h 45", quarterToTwo);
    row("fr_FR", "13 h", 13 * 3600);
    row("fi_FI", "13.45", quarterToTwo);
    row("de_DE", "13 Uhr", 13 * 3600);
    row("de_DE", "13:45 Uhr", quarterToTwo);
    row("de_DE", "13", -1);
    row("bg_BG", "13:45 ч.", quarterToTwo);
    // The day period may stand before the time as well as after it.
    row("ja_JP", "午後1:45", quarterToTwo);
    row("ja_JP", "13時45分30秒", quarterToTwo + 30);
    row("ja_JP", "13時45分", quarterToTwo);
    row("ko_KR", "오후 1:45", quarterToTwo);
    row("ko_KR", "오후 1시 45분", quarterToTwo);
    row("zh_CN", "下午1:45", quarterToTwo);
    row("ar_EG", "1:45 م", quarterToTwo);
}

void DateStagesTest::timeOfDay() {
    QFETCH(QString, locale);
    QFETCH(QString, input);
    QFETCH(int, seconds);
    const Stages stages{QLocale(locale)};
    const auto read = stages.time.read(stages.normalize(input, dates::LocaleCase));
    QCOMPARE(read.has_value(), seconds >= 0);
    // The reading is a fraction of a day, so 13:45 is 49500 / 86400. Rounding takes away the
    // floating-point error, yet a fraction wrongly kept would still show: 49530.999 gives 49531,
    // not 49530.
    if (read)
        QCOMPARE(qRound(*read * 86400), seconds);
}

void DateStagesTest::dateGrammar_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("expected"); ///< NaN: no date

    const auto row = [](const char* locale, const char* input, double expected) {
        QTest::addRow("%s %s", locale, input) << locale << QString::fromUtf8(input) << expected;
    };
    const double none = qQNaN();
    const DateValue ides = dayOf(1960, 3, 15);
    // Numbers in the locale's order, the same mark between them or the locale's own marks.
    row("en_US", "3/15/1960", ides);
    // A two-digit year is completed, here 60 to 1960.
    row("en_US", "3-15-60", ides);
    row("en_US", "3 15 1960", ides);
    row("en_US", "3/15-1960", none);
    // The locale's order is not given up when it fails: 15 is no month, so this is no date rather
    // than 15 March.
    row("en_US", "15/3/1960", none);
    row("en_GB", "15/3/1960", ides);
    row("ja_JP", "60/3/15", ides);
    row("ko_KR", "60. 3. 15.", ides);
    row("hr_HR", "15. 03. 1960.", ides);
    row("bg_BG", "15.03.1960 г.", ides);
    row("C", "3/15/1960", ides);
    // The marks of another format of the locale written in numbers, in the same order (a
    // locale that older locale data does not have).
    if (QLocale("bal_Latn_PK").dateFormat(QLocale::LongFormat) == "dd,MM,yyyy")
        row("bal_Latn_PK", "15,03,1960", ides);
    row("en_US", "3,15,1960", none);
    // A four-digit year first in any order of the locale; years of two digits and of three.
    row("en_GB", "1960/3/15", ides);
    // Two-digit years turn over between 29 and 30: 29 is 2029 and 30 is 1930.
    row("en_US", "1/1/29", dayOf(2029, 1, 1));
    row("en_US", "1/1/30", dayOf(1930, 1, 1));
    // Three digits are taken as the year itself, unless they start with a zero as in the next row.
    row("en_US", "1/1/100", dayOf(100, 1, 1));
    row("en_US", "1/1/099", none);
    row("en_US", "1/1/6", none);
    // 1900 was no leap year, being divisible by 100 but not by 400.
    row("en_US", "2/29/1900", none);
    // A month name before or after the day; a weekday before or after the date.
    row("en_US", "march 15, 1960", ides);
    row("en_US", "15 march 1960", ides);
    row("en_US", "1960 march 15", ides);
    // The year may come first or last but not between month and day.
    row("en_US", "march 1960 15", none);
    row("en_US", "tuesday, march 15, 1960", ides);
    row("en_US", "march 15, 1960 tuesday", ides);
    row("en_US", "march 15, 1960 tuesday tuesday", none);
    row("es_ES", "15 de marzo de 2024", dayOf(2024, 3, 15));
    row("hu_HU", "2024. március 15., péntek", dayOf(2024, 3, 15));
    // Ordinal days.
    row("en_US", "march 22nd, 1960", dayOf(1960, 3, 22));
    row("en_US", "march 22st, 1960", none);
    // An ordinal suffix belongs to a day, so one on the year spoils the date.
    row("en_US", "march 15th 1960th", none);
    row("en_US", "2nd 3/1960", none);
    // Era years: the Gregorian year, bounded below by the era's first day.
    row("ja_JP", "昭和35年3月15日", ides);
    // 元 stands for year 1. The Gregorian year is the era's first year plus the number less one:
    // 1989 + 1 - 1 = 1989, and 1926 + 35 - 1 = 1960 for the row above.
    row("ja_JP", "平成元年1月8日", dayOf(1989, 1, 8));
    // One day before the era begins, so refused although the year itself is right.
    row("ja_JP", "平成元年1月7日", none);
    row("ja_JP", "令和元年4月30日", none);
    row("ja_JP", "昭和元年12月25日", dayOf(1926, 12, 25));
    row("ja_JP", "昭和年3月15日", none);
    row("ja_JP", "昭和 3月15日", none);
    // Without an era before it, 元 gives no year.
    row("ja_JP", "元年3月15日", none);
    row("ja_JP", "昭和1960年3月15日", none);
    row("ja_JP", "昭和35年平成3月15日", none);
}

void DateStagesTest::dateGrammar() {
    QFETCH(QString, locale);
    QFETCH(QString, input);
    QFETCH(double, expected);
    const Stages stages{QLocale(locale)};
    const auto read = stages.grammar.read(stages.normalize(input, dates::LocaleCase),
                                          stages.vocabulary);
    // NaN compares unequal even to itself, so the rows without a date are told apart by qIsNaN and
    // not by comparing values.
    QCOMPARE(read.has_value(), !qIsNaN(expected));
    if (read)
        QCOMPARE(*read, expected);
}

void DateStagesTest::isoDateTime_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("expected"); ///< NaN: no date

    // 10:30 is 37800 of 86400 seconds, so 0.4375 is added to the day.
    const DateValue morning = dayOf(2024, 1, 1) + (10 * 3600 + 30 * 60) / 86400.0;
    // The reader is called without the normalizer, so the T and Z of the standard form stand here
    // in lower case, as folding leaves them.
    QTest::newRow("T") << "2024-01-01t10:30" << morning;
    QTest::newRow("space and seconds") << "2024-01-01 10:30:00" << morning;
    QTest::newRow("fraction dropped") << "2024-01-01 10:30:00.999z" << morning;
    // The zone is checked but not applied: the time stays 10:30 and is not moved by two hours.
    QTest::newRow("zone set aside") << "2024-01-01t10:30:00+02:00" << morning;
    QTest::newRow("zone without colon") << "2024-01-01t10:30+0200" << morning;
    // The zone may have the typographic minus sign and hours alone.
    QTest::newRow("minus sign") << "2024-01-01t10:30\u221205" << morning;
    QTest::newRow("hour of zone out of range") << "2024-01-01t10:30+25:00" << qQNaN();
    QTest::newRow("minutes of zone out of range") << "2024-01-01t10:30+02:60" << qQNaN();
    QTest::newRow("no such day") << "1960-02-30t10:30" << qQNaN();
    QTest::newRow("24 o'clock") << "2024-01-01t24:00" << qQNaN();
    // A date without a time is refused here, and is left to other stages.
    QTest::newRow("no time") << "2024-01-01" << qQNaN();
    QTest::newRow("words after") << "2024-01-01t10:30zulu" << qQNaN();
}

void DateStagesTest::isoDateTime() {
    QFETCH(QString, input);
    QFETCH(double, expected);
    const auto read = dates::readIsoDateTime(input);
    QCOMPARE(read.has_value(), !qIsNaN(expected));
    if (read)
        QCOMPARE(*read, expected);
}

void DateStagesTest::shortDateShape_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("example");

    QTest::newRow("en_US") << "en_US" << "m/d/y" << "3/15/1960";
    QTest::newRow("en_GB") << "en_GB" << "d/m/y" << "15/03/1960";
    QTest::newRow("de_DE") << "de_DE" << "d.m.y" << "15.03.1960";
    QTest::newRow("ja_JP") << "ja_JP" << "y/m/d" << "1960/03/15";
    QTest::newRow("ko_KR") << "ko_KR" << "y. m. d" << "1960. 3. 15";
    // Text after the last field is no separator; the short date's words stay out of the hint.
    QTest::newRow("bg_BG") << "bg_BG" << "d.m.y" << "15.03.1960";
    // A short date that names its month leaves the program's own order, for hint and parser.
    QTest::newRow("C") << "C" << "m/d/y" << "3/15/1960";
}

// The hint, the reasons' example and the parser's order of numbers come from the same shape.
void DateStagesTest::shortDateShape() {
    QFETCH(QString, locale);
    QFETCH(QString, hint);
    QFETCH(QString, example);
    const DateOrder shape{QLocale(locale)};
    // Writing letters in place of the numbers yields the hint, with the separators and field order
    // of the short date.
    QCOMPARE(shape.write("d", "m", "y"), hint);
    QCOMPARE(shape.numeric(QDate(1960, 3, 15)), example);
    // The expected order is worked out from the hint's first letter; one starting with d keeps
    // this value.
    DateOrder::Order order = DateOrder::Order::DayMonthYear;
    if (hint.startsWith('y'))
        order = DateOrder::Order::YearMonthDay;
    else if (hint.startsWith('m'))
        order = DateOrder::Order::MonthDayYear;
    QCOMPARE(shape.order(), order);
    const LocaleDateText dates{QLocale(locale)};
    // The example shown to the user has to be readable by the whole parser in the same locale.
    QCOMPARE(dates.parse(example), dayOf(1960, 3, 15));
}

void DateStagesTest::timeFormatWritten_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("de_DE") << "de_DE" << "13:45:30";
    QTest::newRow("ja_JP") << "ja_JP" << "13:45:30";
    QTest::newRow("fi_FI") << "fi_FI" << "13.45.30";
    QTest::newRow("C") << "C" << "13:45:30";
}

// The program writes its times to the second, also where the locale's short time has no seconds.
void DateStagesTest::timeFormatWritten() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const QLocale qlocale(locale);
    // The seconds are not zero, so a format that left them out would give a different text.
    QCOMPARE(qlocale.toString(QTime(13, 45, 30), dates::timeFormatWithSeconds(qlocale)), expected);
}

// No GUI application is needed, as the tests deal in text, dates and locales alone.
QTEST_GUILESS_MAIN(DateStagesTest)
#include "date_stages_test.moc"
