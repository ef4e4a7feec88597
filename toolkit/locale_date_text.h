#pragma once

#include "chart/date_text.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>

/// Dates and numbers in the conventions of one QLocale. The program builds it from the system
/// locale; tests pass any locale.
///
/// QLocale::toDate is far too strict for what people type (one separator, no spaces, two-digit
/// years read as the 1900s), so the parser is our own. It reads every text the program writes in
/// that locale (its digits, marks and words), dates in the locale's order of day, month and year
/// with /, -, . or spaces between them, a four-digit year first, the locale's long dates with
/// their month and weekday names and words, ordinal days, ISO 8601, and a time of day before or
/// after the date, joined by a space, a comma or the locale's word for it, written the locale's
/// way. It fails rather than guess: no swapping of day and month, nothing left over.
class LocaleDateText final : public DateText {
public:
    explicit LocaleDateText(const QLocale& locale);

    std::optional<DateValue> parseDate(std::string_view text) const override;
    std::string formatGeneral(DateValue value) const override;
    std::string formatShortDate(DateValue value) const override;
    std::string formatNumber(double number) const override;

    std::optional<DateValue> parse(const QString& text) const;

    /// The DateValue of a calendar date, at midnight.
    static DateValue dayOf(const QDate& date);

private:
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

    /// Names are compared twice: lowered by the locale's own rules (Turkish dotted and dotless
    /// i), then case-folded as in any language, for a name written in capitals without them.
    enum Fold { LocaleCase, AnyCase };

    /// What a word of the text can be.
    struct Word {
        int month = 0; ///< 1 to 12, or -1 when the word names two months
        bool weekday = false;
        bool filler = false;  ///< a word of the locale's date formats, such as "de" or "г"
        bool ordinal = false; ///< a suffix after a day number, such as "st" or "er"
        int era = -1;         ///< an era of years, such as 昭和: its place in the era table
        bool firstYear = false; ///< the word for an era's first year, 元 in 元年
    };

    /// A way to write a time of day, as a regular expression with the named groups hour, minute,
    /// second and half (the am or pm text).
    struct TimeForm {
        QRegularExpression pattern;
        bool hourAlone = false; ///< an hour with no minutes and no am or pm still reads
    };

    /// The words, time forms and joining words in one of the two case folds.
    struct Reading {
        QMap<QString, Word> words;
        QMap<QChar, QStringList> wordsByFirst; ///< longest first
        QList<TimeForm> timeForms;
        QStringList pmTexts;
        QStringList joiners; ///< words between a date and its time, such as "at" or "um"
    };

    QString normalized(const QString& text, Fold fold) const;
    void buildReading(Fold fold);
    std::optional<DateValue> parseNormalized(const QString& text, const Reading& reading) const;
    std::optional<DateValue> parseIso(const QString& text) const;
    std::optional<DateValue> parseDatePart(const QString& text, const Reading& reading) const;
    std::optional<double> parseTimePart(const QString& text, const Reading& reading) const;
    QString shortDateText(qint64 day) const;
    std::string dateAndTime(DateValue value, bool withTime) const;

    QLocale m_locale;
    Order m_order;
    QString m_shortDateFormat; ///< the locale's short date, with a four-digit year
    QString m_timeFormat;      ///< the locale's short time, with seconds
    QString m_zeroDigit;       ///< the locale's own zero, when its digits are not ASCII
    QStringList m_ownGaps;     ///< what stands between the fields of the short date
    QStringList m_endMarks;    ///< what may follow the last field, such as "." in "15.3.1960."
    std::array<Reading, 2> m_readings;
    bool m_sameInBothFolds = false; ///< a text that folds alike both ways needs one reading
};
