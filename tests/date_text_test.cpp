/*
 * Checks that dates typed or pasted as text become day numbers, and that day numbers become text
 * again, under many locales. Expected values come from two small helpers that count days from
 * December 30, 1899, with the time of day as a fraction, independently of the code under test.
 * Table-driven tests feed pairs of locale and text to the parser: one table must give an exact
 * date, another must give nothing. Further tables fix the written forms, and the last tests write
 * dates in every locale Qt knows and read them back, joining both directions.
 */
#include "toolkit/locale_date_text.h"

#include <QDate>
#include <QTest>

#include <cmath>
#include <limits>

using chart::DateValue;
using toolkit::LocaleDateText;

namespace {

// Counts whole days from December 30, 1899 as a difference of Julian day numbers, so earlier dates
// come out negative: 12/31/1899 gives 1 and 12/29/1899 gives -1. The date must exist, because an
// invalid QDate has no meaningful Julian day.
DateValue dayOf(int year, int month, int day) {
    return static_cast<DateValue>(QDate(year, month, day).toJulianDay() -
                                  QDate(1899, 12, 30).toJulianDay());
}

// The seconds are summed as integers and divided once by a floating-point 86400, so no part is
// lost to integer division. 13:45 is 49500 seconds, or about 0.573 of a day. The fraction is added
// to negative days too, so 6:00 on day -1 is -0.75.
DateValue at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return dayOf(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Qt Test runs the private slots in order. A slot whose name ends in _data fills a table for the
// slot of the same name without that ending, which then runs once for each row; renaming one of a
// pair without the other breaks the link.
class DateTextTest : public QObject {
    Q_OBJECT

private slots:
    void linearAcrossDayZero();
    void parsesWhatPeopleType_data();
    void parsesWhatPeopleType();
    void rejectsWithoutGuessing_data();
    void rejectsWithoutGuessing();
    void shortDateHasFourDigitYear_data();
    void shortDateHasFourDigitYear();
    void generalTextRoundsToTheSecond_data();
    void generalTextRoundsToTheSecond();
    void anyValueFormatsWithoutFailing();
    void hostileText_data();
    void hostileText();
    void numbers_data();
    void numbers();
    void roundTripThroughTheShortDate_data();
    void roundTripThroughTheShortDate();
    void everyLocaleReadsWhatItWrites();
    void everyLocaleReadsItsLongDate();
};

// The parser's result is optional, and an empty one never equals a number, so a refused text fails
// these comparisons as surely as a wrong day does.
void DateTextTest::linearAcrossDayZero() {
    const LocaleDateText en(QLocale("en_US"));
    QCOMPARE(en.parse("12/30/1899"), 0.0);
    // Day -1 plus a quarter day is -0.75. A scheme that counts the time away from zero on negative
    // days would give -1.25 here, and differences across day 0 would then be wrong.
    QCOMPARE(en.parse("12/29/1899 6:00"), -0.75);
    QCOMPARE(en.parse("12/31/1899 18:00"), 1.75);
    // A difference across 1899 is a true duration.
    QCOMPARE(*en.parse("12/31/1899 18:00") - *en.parse("12/29/1899 6:00"), 2.5);
    // These two days are the ends of the range the other tests work in: January 1 of the year 100
    // and December 31, 9999.
    QCOMPARE(en.parse("1/1/100"), -657434.0);
    QCOMPARE(en.parse("12/31/9999"), 2958465.0);
}

void DateTextTest::parsesWhatPeopleType_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("expected");

    // Column types are checked when a row is streamed in, so expected has to be exactly a double,
    // which DateValue is. The text goes through fromUtf8 because many rows hold characters outside
    // ASCII.
    const auto row = [](const char* locale, const char* input, DateValue expected) {
        QTest::addRow("%s %s", locale, input) << locale << QString::fromUtf8(input) << expected;
    };
    // This is day 21990, the answer shared by most rows that have no time.
    const DateValue ides = at(1960, 3, 15);

    row("en_US", "March 15, 1960", ides);
    row("en_US", "3-15-60", ides);
    row("en_US", "1960-03-15", ides);
    row("en_US", "3/15/1960", ides);
    row("en_US", "03/15/1960", ides);
    row("en_US", "3.15.1960", ides);
    row("en_US", "3 15 1960", ides);
    row("en_US", "3 / 15 / 1960", ides);
    row("en_US", "  3/15/1960  ", ides);
    row("en_US", "mar 15 1960", ides);
    row("en_US", "MAR. 15, 1960", ides);
    row("en_US", "15 March 1960", ides);
    row("en_US", "15-Mar-60", ides);
    row("en_US", "Tuesday, March 15, 1960", ides);
    row("en_US", "Tue 3/15/1960", ides);
    row("en_US", "3/15/1960 1:45 PM", at(1960, 3, 15, 13, 45));
    row("en_US", "3/15/1960 1:45pm", at(1960, 3, 15, 13, 45));
    row("en_US", "3/15/1960 1:45:30 p.m.", at(1960, 3, 15, 13, 45, 30));
    // A narrow no-break space where newer locale data writes one, or anywhere a space stands.
    row("en_US", "3/15/1960 1:45\u202FPM", at(1960, 3, 15, 13, 45));
    row("en_US", "3/15/1960\u202F1:45\u00A0PM", at(1960, 3, 15, 13, 45));
    row("fr_FR", "15\u202Fmars\u202F1960", ides);
    row("en_US", "3/15/1960 1 PM", at(1960, 3, 15, 13));
    // On the twelve-hour clock 12 AM is hour 0, so the result is the bare day. In the next row
    // 12:30 PM stays at hour 12 instead of becoming 24.
    row("en_US", "3/15/1960 12 AM", ides);
    row("en_US", "3/15/1960 12:30 PM", at(1960, 3, 15, 12, 30));
    row("en_US", "3/15/1960 13:45", at(1960, 3, 15, 13, 45));
    row("en_US", "3/15/1960 0:00:01", at(1960, 3, 15, 0, 0, 1));
    row("en_US", "1:45 PM 3/15/1960", at(1960, 3, 15, 13, 45));
    row("en_US", "1960-03-15T13:45", at(1960, 3, 15, 13, 45));
    row("en_US", "1960-03-15 13:45:10", at(1960, 3, 15, 13, 45, 10));
    // Two-digit years turn at 30: 29 is read as 2029 and 30 as 1930, which is also why 60 means
    // 1960 in the rows above. A year of three digits, as in 1/1/100 below, is taken as it stands.
    row("en_US", "1/1/29", at(2029, 1, 1));
    row("en_US", "1/1/30", at(1930, 1, 1));
    row("en_US", "1/1/100", at(100, 1, 1));
    row("en_US", "12/31/9999 23:59:59", at(9999, 12, 31, 23, 59, 59));
    // C names its month in the short date, so numbers follow the hint's month/day/year.
    row("C", "3/15/1960", ides);
    row("C", "15 Mar 1960", ides);
    row("en_US", "2/29/2000", at(2000, 2, 29));
    row("en_GB", "15/03/1960 13:45", at(1960, 3, 15, 13, 45));
    row("en_GB", "15/3/60", ides);
    row("en_GB", "15 Mar 1960 1:45 pm", at(1960, 3, 15, 13, 45));
    row("de_DE", "15. März 1960", ides);
    row("de_DE", "15.3.60", ides);
    row("de_DE", "15.03.1960 13:45", at(1960, 3, 15, 13, 45));
    row("de_DE", "15. MÄRZ 1960", ides);
    row("de_DE", "Di., 15.03.1960", ides);
    // English month names are understood under a German locale too, beside März.
    row("de_DE", "15 March 1960", ides);
    row("de_DE", "1960-03-15", ides);
    row("fr_FR", "15 févr. 1960", at(1960, 2, 15));
    // The locale's order decides between two possible readings: day first in French makes this
    // August 1, where month first would make it January 8.
    row("fr_FR", "01/08/2008", at(2008, 8, 1));
    row("fr_FR", "15 mars 1960", ides);
    row("fr_FR", "1 juillet 2000 08:05", at(2000, 7, 1, 8, 5));
    row("ja_JP", "1960/03/15", ides);
    row("ja_JP", "1960/3/15 午後1:45", at(1960, 3, 15, 13, 45));

    // A four-digit year written first is a year, whatever the locale's order.
    row("en_US", "1960/3/15", ides);
    row("en_US", "1960.03.15 13:45", at(1960, 3, 15, 13, 45));
    row("en_GB", "1960/3/15", ides);
    row("de_DE", "1960.3.15", ides);
    // With the month named and the year in front, the day may stand after the month or, as in the
    // next row, before it.
    row("en_US", "1960 March 15", ides);
    row("en_GB", "1960 15 March", ides);

    // A date and its time joined as the locale's date-time formats join them.
    row("en_US", "3/15/60, 1:45 PM", at(1960, 3, 15, 13, 45));
    row("en_US", "March 15, 1960 at 1:45 PM", at(1960, 3, 15, 13, 45));
    row("en_US", "1:45 PM, 3/15/60", at(1960, 3, 15, 13, 45));
    row("de_DE", "15.03.2024, 13:45", at(2024, 3, 15, 13, 45));
    row("de_DE", "15. März 2024 um 13:45 Uhr", at(2024, 3, 15, 13, 45));
    row("fr_FR", "15 mars 2024 à 13:45", at(2024, 3, 15, 13, 45));
    row("es_ES", "15 de marzo de 2024, 13:45", at(2024, 3, 15, 13, 45));
    row("es_ES", "15 de marzo de 2024 a las 13:45", at(2024, 3, 15, 13, 45));
    row("ru_RU", "15 марта 2024 г., 13:45", at(2024, 3, 15, 13, 45));

    // Hours and minutes the locale's way.
    row("fr_FR", "15/03/1960 13h45", at(1960, 3, 15, 13, 45));
    row("fr_FR", "15/03/1960 13 h 45", at(1960, 3, 15, 13, 45));
    row("fr_FR", "15/03/1960 13h", at(1960, 3, 15, 13));
    row("fr_CA", "1960-03-15 13 h 45", at(1960, 3, 15, 13, 45));
    // The dot separates the parts of both the date and the time here, so the parser has to tell
    // 13.45 from more date parts by its place after a complete date.
    row("fi_FI", "15.3.1960 13.45", at(1960, 3, 15, 13, 45));
    row("de_DE", "15.03.1960 13 Uhr", at(1960, 3, 15, 13));
    row("ko_KR", "1960. 3. 15. 오후 1:45", at(1960, 3, 15, 13, 45));
    row("bg_BG", "15.03.1960 г. 13:45 ч.", at(1960, 3, 15, 13, 45));
    row("ja_JP", "2024年3月15日 13時45分", at(2024, 3, 15, 13, 45));
    row("ja_JP", "2024年3月15日 13時45分30秒", at(2024, 3, 15, 13, 45, 30));
    row("ko_KR", "2024년 3월 15일 오후 1시 45분", at(2024, 3, 15, 13, 45));

    // Long and full dates, with their words, marks and weekdays.
    const DateValue friday = at(2024, 3, 15);
    row("es_ES", "15 de marzo de 2024", friday);
    row("es_ES", "viernes, 15 de marzo de 2024", friday);
    row("es_ES", "vie, 15 mar 2024", friday);
    row("ru_RU", "15 марта 2024 г.", friday);
    row("ru_RU", "пятница, 15 марта 2024 г.", friday);
    row("zh_CN", "2024年3月15日", friday);
    row("zh_CN", "2024年3月15日星期五", friday);
    row("zh_CN", "2024年3月15日 下午1:45", at(2024, 3, 15, 13, 45));
    row("ja_JP", "2024年3月15日金曜日", friday);
    // The weekday name begins with the same character that marks the day, so it stands twice in a
    // row. Taking only one of them as the day mark leaves the weekday whole.
    row("ja_JP", "2024年3月17日日曜日", at(2024, 3, 17));
    row("de_DE", "15. März 2024", friday);
    row("de_DE", "Freitag, 15. März 2024", friday);
    row("fr_FR", "vendredi 15 mars 2024", friday);
    row("hu_HU", "2024. március 15., péntek", friday);
    row("ko_KR", "2024년 3월 15일 금요일", friday);
    row("ar_EG", "الجمعة، ١٥ مارس ٢٠٢٤", friday);
    row("fa_IR", "جمعه ۱۵ مارس ۲۰۲۴", friday);
    row("kk_KZ", "2024 ж. 15 наурыз, жұма", friday);
    row("vi_VN", "Thứ Sáu, 15 tháng 3, 2024", friday);
    // The name of month 1 is the beginning of the name of month 12. Settling for the shorter match
    // would leave a stray 2 and lose the date.
    row("vi_VN", "15 tháng 12, 2024", at(2024, 12, 15));

    // Ordinal days.
    row("en_US", "January 1st, 2024", at(2024, 1, 1));
    row("en_US", "January 22nd, 2024", at(2024, 1, 22));
    // The ending follows the whole number, not just its last digit: 13 takes th although 3 takes
    // rd. The rejection table has the opposite case, 15st.
    row("en_US", "March 13th, 2024", at(2024, 3, 13));
    row("en_GB", "Friday 15th March 2024", friday);
    row("en_GB", "15th March 1960", ides);
    row("fr_FR", "1er mars 2024", at(2024, 3, 1));
    row("es_ES", "1º de marzo de 2024", at(2024, 3, 1));

    // ISO 8601 with a zone: the date and time stand as written.
    row("en_US", "2024-01-01T10:30:00Z", at(2024, 1, 1, 10, 30));
    // The offset is not applied. Moving 10:30 at +02:00 to UTC would give 8:30, and the -05:00 row
    // below would even land on the next day.
    row("en_US", "2024-01-01T10:30:00+02:00", at(2024, 1, 1, 10, 30));
    row("en_US", "2024-01-01T23:30:00-05:00", at(2024, 1, 1, 23, 30));
    row("en_US", "2024-01-01T00:15+0530", at(2024, 1, 1, 0, 15));
    // Fractions of a second are cut off when reading, so 0.999 does not carry to 10:30:01. Writing
    // differs: formatGeneral rounds to the nearest second.
    row("en_US", "2024-01-01 10:30:00.999Z", at(2024, 1, 1, 10, 30));
    row("de_DE", "2024-01-01T10:30:00+01", at(2024, 1, 1, 10, 30));

    // Names compared with the locale's case rules.
    row("tr_TR", "15 EKİM 2024", at(2024, 10, 15));
    row("tr_TR", "15 ekim 2024", at(2024, 10, 15));
    row("tr_TR", "1 NİSAN 2024", at(2024, 4, 1));
    row("tr_TR", "15 Ekim 2024 Salı", at(2024, 10, 15));
    row("tr_TR", "SALI, 15 EKİM 2024", at(2024, 10, 15));
    // Capitals without the dotted İ, as keyboards and programs without Turkish rules write them.
    row("tr_TR", "15 EKIM 2024", at(2024, 10, 15));
    row("tr_TR", "1 NISAN 2024", at(2024, 4, 1));

    // The locale's own digits, and ASCII digits beside them.
    row("ar_EG", "١٥‏/٣‏/١٩٩٨", at(1998, 3, 15));
    row("ar_EG", "15/3/1998 1:45 م", at(1998, 3, 15, 13, 45));
    row("fa_IR", "۱۹۹۸/۳/۱۵ ۱۳:۴۵", at(1998, 3, 15, 13, 45));
    row("fa_IR", "1998/3/15", at(1998, 3, 15));
    row("mr_IN", "१५/३/१९९८", at(1998, 3, 15));
    row("bn_BD", "১৫/৩/১৯৯৮ ১:৪৫ PM", at(1998, 3, 15, 13, 45));

    // Full-width digits and marks, as East Asian input methods type them, in any locale.
    row("ja_JP", "１９６０／３／１５", ides);
    row("ja_JP", "１９６０年３月１５日", ides);
    row("ja_JP", "１９６０年３月１５日　１３：４５", at(1960, 3, 15, 13, 45));
    row("zh_CN", "１９６０年３月１５日", ides);
    row("ko_KR", "１９６０. ３. １５.", ides);
    row("en_US", "３／１５／１９６０", ides);
    row("de_DE", "１５．３．１９６０", ides);
    row("en_US", "ＭＡＲＣＨ １５，１９６０", ides);

    // Japanese era years, with 元年 as the first; the era squares read as their names.
    row("ja_JP", "昭和35年3月15日", ides);
    row("ja_JP", "昭和３５年３月１５日", ides);
    row("ja_JP", "昭和 35 年 3 月 15 日", ides);
    row("ja_JP", "㍼35年3月15日", ides);
    row("ja_JP", "昭和35年3月15日火曜日", ides);
    row("ja_JP", "昭和35年3月15日 13:45", at(1960, 3, 15, 13, 45));
    row("ja_JP", "平成元年1月8日", at(1989, 1, 8));
    row("ja_JP", "平成1年1月8日", at(1989, 1, 8));
    // Showa 64 and Heisei 1 are both 1989. The era changed on January 8, so this row and the
    // Heisei row dated January 8 are neighbouring days.
    row("ja_JP", "昭和64年1月7日", at(1989, 1, 7));
    row("ja_JP", "明治元年1月25日", at(1868, 1, 25));
    row("ja_JP", "明治45年7月29日", at(1912, 7, 29));
    row("ja_JP", "大正元年7月30日", at(1912, 7, 30));
    row("ja_JP", "昭和元年12月25日", at(1926, 12, 25));
    row("ja_JP", "令和元年5月1日", at(2019, 5, 1));
    row("ja_JP", "令和6年3月15日", friday);
}

void DateTextTest::parsesWhatPeopleType() {
    QFETCH(QString, locale);
    QFETCH(QString, input);
    QFETCH(double, expected);
    const LocaleDateText dates{QLocale(locale)};
    const auto parsed = dates.parseDate(input.toStdString());
    // QVERIFY returns from the function when it fails, so the dereference below is reached only
    // with a value.
    QVERIFY(parsed.has_value());
    // QCOMPARE on doubles allows a relative difference of about 1e-12, which near day 21990 is
    // some two thousandths of a second. Rounding in the last bits passes, a wrong second does not.
    QCOMPARE(*parsed, expected);
}

void DateTextTest::rejectsWithoutGuessing_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");

    // The quotes in the row name keep the empty and the all-blank inputs visible in a failure
    // report.
    const auto row = [](const char* locale, const char* input) {
        QTest::addRow("%s '%s'", locale, input) << locale << QString::fromUtf8(input);
    };
    row("en_US", "");
    row("en_US", "   ");
    row("en_US", "mm/dd/yy");
    row("en_US", "3/15");
    row("en_US", "March 1960");
    row("en_US", "March 15");
    row("en_US", "2/30/1999");
    // 1900 is divisible by 100 but not by 400, so it has no February 29; 2000, in the accepted
    // table, does.
    row("en_US", "2/29/1900");
    // There is no month 13, and the parser must not fall back to day first to rescue the text. The
    // same holds for 15/3/1960 below and, the other way round, for 03/15/1960 in en_GB.
    row("en_US", "13/1/1999");
    row("en_US", "0/1/1999");
    row("en_US", "1/0/1999");
    row("en_US", "15/3/1960");
    row("C", "15/3/1960");
    row("en_US", "3/15/1960 24:00");
    row("en_US", "3/15/1960 12:60");
    // A half-day word needs an hour from 1 to 12, so 13 PM is refused here and 0:30 AM in the next
    // row.
    row("en_US", "3/15/1960 13:45 PM");
    row("en_US", "3/15/1960 0:30 AM");
    row("en_US", "3/15/1960 1:45 PM PM");
    row("en_US", "3/15/1960 abc");
    row("en_US", "3/15/60/1");
    // Both separators of a numeric date have to match, although slash, hyphen, dot and space each
    // work when used throughout.
    row("en_US", "3/15-1960");
    row("en_US", "3//15/1960");
    row("en_US", "3151960");
    row("en_US", "3/15/1960.");
    // A leading zero does not make a year below 100 acceptable, neither as four digits here nor as
    // 099 further down.
    row("en_US", "3/15/0099");
    row("en_US", "3/15/99999");
    row("en_US", "3/15/6");
    row("en_US", "1/1/099");
    row("en_US", "003/15/1960");
    row("en_US", "15st March 1960");
    row("en_US", "2nd 3/1960");
    row("en_US", "March 15th 1960th");
    row("fr_FR", "2er mars 2024");
    row("en_US", "Marchy 15 1960");
    // The year may stand before or after the day and month, but not between them; the next row
    // tries the other such order.
    row("en_US", "March 1960 15");
    row("en_US", "15 1960 March");
    // Only a four-digit year may lead under a month-first locale. Here 60 would have to be a
    // month.
    row("en_US", "60/3/15");
    // After a leading year the month comes first, so 15 is read as a month and refused.
    row("en_US", "1960/15/3");
    row("en_US", "1:45 PM");
    row("en_US", "3/15/1960 1:45 PM 2:00");
    row("en_US", "1960-02-30");
    row("en_US", "1960-03-15T");
    // Native digits belong to locales that use them: the same digits are accepted under ar_EG.
    // Full-width digits are accepted under en_US as well.
    row("en_US", "٣/١٥/١٩٦٠");
    // The offset does not change the result, but it still has to be a possible one, so hours and
    // minutes are both checked.
    row("en_US", "2024-01-01T10:30:00+25:00");
    row("en_US", "2024-01-01T10:30:00+02:60");
    row("en_US", "2024-01-01T10:30:00Zulu");
    row("en_US", "2024-01-01Z");
    row("en_US", "3/15/1960 at");
    row("en_US", "3/15/1960 at at 1:45 PM");
    row("en_US", "3/15/1960,, 1:45 PM");
    row("en_US", "3/15/1960 13h45");
    row("de_DE", "15. März 2024 um");
    row("es_ES", "15 de marzo");
    row("tr_TR", "15 ekım 2024");
    row("ja_JP", "2024年3月");
    row("en_US", "March 15, 1960 Tuesday Tuesday");
    row("en_GB", "03/15/1960");
    row("de_DE", "3/15/1960");
    row("de_DE", "15.13.1960");
    row("fr_FR", "31/04/2000");

    // An era's date before its first day, an era without its year, and eras out of Japanese.
    row("ja_JP", "平成元年1月7日");
    row("ja_JP", "令和元年4月30日");
    row("ja_JP", "昭和元年12月24日");
    row("ja_JP", "大正元年7月29日");
    row("ja_JP", "明治元年1月24日");
    row("ja_JP", "昭和0年3月15日");
    row("ja_JP", "昭和年3月15日");
    row("ja_JP", "昭和3月15日");
    row("ja_JP", "元年3月15日");
    row("ja_JP", "昭和平成35年3月15日");
    row("ja_JP", "昭和35年平成3月15日");
    // Plain arithmetic would give 1925 + 1960 = 3885, a year inside the calendar range, yet it is
    // no year of this era. For Reiwa 9999 below, the sum is 12017, past the range as well.
    row("ja_JP", "昭和1960年3月15日");
    row("ja_JP", "令和9999年1月1日");
    row("zh_CN", "昭和35年3月15日");
    row("en_US", "昭和35年3月15日");
}

void DateTextTest::rejectsWithoutGuessing() {
    QFETCH(QString, locale);
    QFETCH(QString, input);
    const LocaleDateText dates{QLocale(locale)};
    const auto parsed = dates.parseDate(input.toStdString());
    // On failure the message shows the day number that was wrongly read, with six decimals to
    // reveal a time part. value_or lets the message be built for an empty result too.
    QVERIFY2(!parsed.has_value(), qPrintable(QString::number(parsed.value_or(0), 'f', 6)));
}

void DateTextTest::shortDateHasFourDigitYear_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << "en_US" << at(1998, 1, 1) << "1/1/1998";
    QTest::newRow("en_US time dropped") << "en_US" << at(1998, 1, 1, 18) << "1/1/1998";
    QTest::newRow("en_GB") << "en_GB" << at(1998, 1, 1) << "01/01/1998";
    QTest::newRow("de_DE") << "de_DE" << at(1998, 1, 1) << "01.01.1998";
    QTest::newRow("fr_FR") << "fr_FR" << at(2008, 8, 1) << "01/08/2008";
    QTest::newRow("ja_JP") << "ja_JP" << at(1998, 1, 1) << "1998/01/01";
    QTest::newRow("en_US 2029") << "en_US" << at(2029, 12, 31) << "12/31/2029";
    // The day is found by rounding down: -0.75 belongs to day -1. Cutting towards zero would show
    // 12/30/1899.
    QTest::newRow("en_US before 1900") << "en_US" << -0.75 << "12/29/1899";
    // A label a hair under midnight shows the coming day, as its time would round to it.
    QTest::newRow("en_US a hair under midnight") << "en_US" << at(1998, 1, 2) - 1e-9 << "1/2/1998";
}

void DateTextTest::shortDateHasFourDigitYear() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(text(LocaleDateText(QLocale(locale)).formatShortDate(value)), expected);
}

void DateTextTest::generalTextRoundsToTheSecond_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US whole day") << "en_US" << at(1998, 1, 1) << "1/1/1998";
    QTest::newRow("en_US afternoon")
        << "en_US" << at(1960, 3, 15, 13, 45) << "3/15/1960 1:45:00 PM";
    QTest::newRow("en_US last second")
        << "en_US" << at(1998, 12, 31, 23, 59, 59) << "12/31/1998 11:59:59 PM";
    // 23:59:59.9 rounds to 86400 seconds, so the day has to move on and the time becomes midnight,
    // which is then left out. Rounding the time without carrying would show the wrong day.
    QTest::newRow("en_US carry into the next day")
        << "en_US" << at(1998, 12, 31, 23, 59, 59) + 0.9 / 86400 << "1/1/1999";
    // 0.4 seconds rounds down to midnight, so whether a time is shown depends on the rounded
    // value, not on the raw fraction.
    QTest::newRow("en_US under half a second")
        << "en_US" << at(1998, 1, 1) + 0.4 / 86400 << "1/1/1998";
    QTest::newRow("en_US before 1900") << "en_US" << -0.75 << "12/29/1899 6:00:00 AM";
    QTest::newRow("en_GB") << "en_GB" << at(1960, 3, 15, 13, 45) << "15/03/1960 13:45:00";
    QTest::newRow("de_DE") << "de_DE" << at(1960, 3, 15, 9, 5, 7) << "15.03.1960 09:05:07";
    QTest::newRow("fr_FR") << "fr_FR" << at(1960, 3, 15, 13, 45) << "15/03/1960 13:45:00";
    QTest::newRow("ja_JP") << "ja_JP" << at(1960, 3, 15, 13, 45) << "1960/03/15 13:45:00";
}

void DateTextTest::generalTextRoundsToTheSecond() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Newer locale data puts a narrow no-break space before am and pm where older data has a
    // plain one; either is the locale's own.
    QString written = text(LocaleDateText(QLocale(locale)).formatGeneral(value));
    written.replace(QChar(0x202F), QLatin1Char(' '));
    QCOMPARE(written, expected);
}

void DateTextTest::anyValueFormatsWithoutFailing() {
    const LocaleDateText en(QLocale("en_US"));
    // These are finite numbers, many far outside the years 100 to 9999, and each must still give
    // some text. 1e300 does not fit in a 64-bit integer, so converting it without a range check
    // would be undefined behaviour.
    for (const double value :
         {-1e300, -1e12, -1e9, -657435.5, 2958466.25, 1e9, 1e12, 1e300,
          std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
          std::numeric_limits<double>::denorm_min()}) {
        QVERIFY2(!en.formatGeneral(value).empty(), qPrintable(QString::number(value)));
        QVERIFY2(!en.formatShortDate(value).empty(), qPrintable(QString::number(value)));
    }
    // Infinities and NaN have no day or number to show, so all three formatters give an empty
    // string.
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        QVERIFY(en.formatGeneral(value).empty());
        QVERIFY(en.formatShortDate(value).empty());
        QVERIFY(en.formatNumber(value).empty());
    }
}

void DateTextTest::hostileText_data() {
    // Raw bytes are used instead of a QString so that NUL bytes and invalid UTF-8 reach the parser
    // unchanged.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("direction marks around") << QByteArray("\u200f3/15/1960\u200e") << true;
    QTest::newRow("embedding controls") << QByteArray("\u202b3/15/1960\u202c") << true;
    QTest::newRow("zero-width joiner inside") << QByteArray("3/1\u200d5/1960") << true;
    QTest::newRow("trailing newline") << QByteArray("3/15/1960\n") << true;
    QTest::newRow("tab and CR") << QByteArray("\t3/15/1960\r") << true;
    QTest::newRow("control character") << QByteArray("3/15\x01/1960") << false;
    // The length counts the NUL: nine characters of date plus one. Without it QByteArray would
    // stop at the NUL and hold a plain valid date.
    QTest::newRow("NUL at the end") << QByteArray("3/15/1960\0", 10) << false;
    // The literal is split after \0 because a 5 directly behind it would be read as part of the
    // octal escape. The two pieces make 4 + 6 = 10 bytes.
    QTest::newRow("NUL inside") << QByteArray("3/1\0"
                                              "5/1960",
                                              10)
                                << false;
    QTest::newRow("emoji") << QByteArray("3/15/1960 \xf0\x9f\x98\x80") << false;
    // The split ends the hexadecimal escape, which would otherwise take in the digits 6 and 0.
    QTest::newRow("invalid UTF-8") << QByteArray("3/15/19\xff\xfe"
                                                 "60")
                                   << false;
    QTest::newRow("fullwidth digit") << QByteArray("\xef\xbc\x93/15/1960") << true;
    QTest::newRow("32767 characters") << QByteArray(32767, '1') << false;
    // Trailing spaces are dropped in short inputs, so it is the length that gets this one refused,
    // even though it begins with a valid date.
    QTest::newRow("a date and 32767 spaces")
        << QByteArray("3/15/1960") + QByteArray(32767, ' ') << false;
    QTest::newRow("huge numbers") << QByteArray("99999999999999999999/1/1960") << false;
    // Each comma and space is a place where a time of day might begin.
    QTest::newRow("commas and half-day words")
        << QByteArray(",:,M,,,,,,,,,,,,,,,,,,,,,,5, 2,,,,PM,,,,,,,,3/15/1960") << false;
    QTest::newRow("a hundred commas and spaces") << QByteArray(", ").repeated(100) << false;
}

void DateTextTest::hostileText() {
    QFETCH(QByteArray, input);
    QFETCH(bool, accepted);
    const LocaleDateText dates{QLocale("en_US")};
    // The view carries its own size, so an embedded NUL does not end the text early.
    const auto parsed = dates.parseDate(
        std::string_view(input.constData(), static_cast<std::size_t>(input.size())));
    QCOMPARE(parsed.has_value(), accepted);
    if (accepted)
        QCOMPARE(*parsed, at(1960, 3, 15));
}

void DateTextTest::numbers_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");

    QTest::newRow("negative") << "en_US" << -57.0 << "-57";
    QTest::newRow("zero") << "en_US" << 0.0 << "0";
    QTest::newRow("minus zero") << "en_US" << -0.0 << "0";
    // A format limited to significant digits can write 100 as 1e+02; this row and the next ask for
    // plain digits.
    QTest::newRow("hundred") << "en_US" << 100.0 << "100";
    QTest::newRow("minus hundred") << "de_DE" << -100.0 << "-100";
    // German groups thousands with a dot, and 12.345 could be taken for a decimal number.
    QTest::newRow("no thousands separator") << "de_DE" << 12345.0 << "12345";
}

void DateTextTest::numbers() {
    QFETCH(QString, locale);
    QFETCH(double, number);
    QFETCH(QString, expected);
    QCOMPARE(text(LocaleDateText(QLocale(locale)).formatNumber(number)), expected);
}

void DateTextTest::roundTripThroughTheShortDate_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "C"})
        QTest::newRow(locale) << locale;
}

// What the labels show must read back as the same day, in every locale and across the range.
void DateTextTest::roundTripThroughTheShortDate() {
    QFETCH(QString, locale);
    const LocaleDateText dates{QLocale(locale)};
    for (const DateValue day : {at(100, 1, 1), at(999, 12, 31), at(1899, 12, 29), 0.0,
                                at(1960, 3, 15), at(2000, 2, 29), at(9999, 12, 31)}) {
        const auto back = dates.parseDate(dates.formatShortDate(day));
        QVERIFY2(back.has_value(), dates.formatShortDate(day).c_str());
        QCOMPARE(*back, day);
    }
}

// The labels and the status line, pasted back into a box, give the same date and time in every
// locale Qt knows: its own digits, marks and words, at the ends of the range and of the day.
void DateTextTest::everyLocaleReadsWhatItWrites() {
    const QList<DateValue> days{
        at(100, 1, 1),   at(101, 12, 31), at(999, 12, 31), at(1000, 1, 1), at(1899, 12, 29), 0.0,
        at(1960, 3, 15), at(2000, 2, 29), at(2024, 11, 3), at(9998, 7, 4), at(9999, 12, 31)};
    // Seconds into the day: midnight, noon and the seconds around them; fractions that round
    // down, up, and across midnight into the next day.
    const QList<double> seconds{0,     1,     59,    3599, 3600, 43199,  43200,
                                43201, 49530, 86399, 0.4,  1.6,  86399.6};
    // The last second of the range, used below to find values that would round past it.
    const DateValue last = at(9999, 12, 31, 23, 59, 59);
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // A failed or short lookup would otherwise let the loop pass while testing next to nothing.
    QVERIFY(locales.size() > 500);
    for (const QLocale& locale : locales) {
        const LocaleDateText dates(locale);
        for (const DateValue day : days) {
            for (const double second : seconds) {
                const DateValue value = day + second / 86400;
                // Only the last day with 86399.6 seconds goes past this limit, half a second after
                // 23:59:59.
                if (value > last + 0.5 / 86400)
                    continue; // would round into the year 10000
                const double whole = std::round(second);
                // Builds the expected moment from the rounded second: 1.6 becomes second 2 of the
                // same day, while 86399.6 becomes 86400 and so the start of the next day.
                const DateValue shown = whole == 86400 ? day + 1 : day + whole / 86400;
                for (const bool general : {true, false}) {
                    const std::string written =
                        general ? dates.formatGeneral(value) : dates.formatShortDate(value);
                    // The short date drops the time only after rounding, so at 86399.6 seconds it
                    // too must show the next day. floor keeps days before 1899-12-30 on their own
                    // date.
                    const DateValue expected = general ? shown : std::floor(shown);
                    const auto read = dates.parseDate(written);
                    // Near the year 9999 neighbouring doubles are about 5e-10 of a day apart, so
                    // 1e-9 allows for the last bits and is still under a thousandth of a second.
                    // Testing read first keeps an empty result from being dereferenced.
                    QVERIFY2(read && std::abs(*read - expected) < 1e-9,
                             qPrintable(QStringLiteral("%1 (%2): '%3' reads as %4, not %5")
                                            .arg(locale.bcp47Name(), locale.name(),
                                                 QString::fromStdString(written),
                                                 read ? QString::number(*read, 'f', 6)
                                                      : QStringLiteral("no date"),
                                                 QString::number(expected, 'f', 6))));
                }
            }
        }
    }
}

// The locale's own long date, with its month and weekday names and its words, reads back in
// every locale but those whose month names take a prefix or an ending inside the word.
void DateTextTest::everyLocaleReadsItsLongDate() {
    // Names are compared whole, so a language entry does not cover its regional or script
    // variants; that is why bo and bo-IN are both listed.
    const QStringList affixed{QStringLiteral("he"),    QStringLiteral("mn"), QStringLiteral("bo"),
                              QStringLiteral("bo-IN"), QStringLiteral("eu"), QStringLiteral("dz"),
                              QStringLiteral("ky"),    QStringLiteral("mt"), QStringLiteral("kgp"),
                              QStringLiteral("ku"),    QStringLiteral("vo"), QStringLiteral("syr"),
                              QStringLiteral("syr-SY"), QStringLiteral("mn-Mong-MN")};
    int read = 0;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        if (affixed.contains(locale.bcp47Name()))
            continue;
        const LocaleDateText dates(locale);
        // A day of every weekday, and months of short and long names.
        for (const QDate date :
             {QDate(1960, 3, 15), QDate(2024, 1, 1), QDate(2024, 9, 22), QDate(1999, 12, 31),
              QDate(2024, 5, 5), QDate(2023, 7, 8), QDate(2023, 2, 2)}) {
            const QString written = locale.toString(date, QLocale::LongFormat);
            // The comparison is exact, which whole day numbers allow, and an empty result is
            // unequal to any day.
            QVERIFY2(dates.parse(written) == LocaleDateText::dayOf(date),
                     qPrintable(QStringLiteral("%1: '%2'").arg(locale.bcp47Name(), written)));
        }
        ++read;
    }
    // Counts the locales that passed every date, so a growing list of exceptions or a short locale
    // list cannot quietly hollow out the test.
    QVERIFY(read > 600);
}

// Supplies a main with a core application and no GUI. The generated moc file has to be included
// after the class because a class with Q_OBJECT declared in a source file gets its meta-object
// code from there.
QTEST_GUILESS_MAIN(DateTextTest)
#include "date_text_test.moc"
