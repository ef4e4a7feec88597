#pragma once

#include "chart/date_text.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

/// Dates and numbers in the conventions of one QLocale. The program builds it from the system
/// locale; tests pass any locale.
///
/// QLocale::toDate is far too strict for what people type (one separator, no spaces, two-digit
/// years read as the 1900s), so the parser is our own: numbers in the locale's order of day,
/// month and year with /, -, . or spaces between them; month names of the locale and of English;
/// ISO 8601 in every locale; an optional weekday first and an optional time of day before or
/// after the date. It fails rather than guess: no swapping of day and month, nothing left over.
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

    std::optional<DateValue> parseDatePart(const QString& text) const;
    std::optional<double> parseTimePart(const QString& text) const;
    std::optional<int> monthNumber(const QString& word) const;
    bool isWeekday(const QString& word) const;
    QString shortDateText(qint64 day) const;
    std::string dateAndTime(DateValue value, bool withTime) const;

    QLocale m_locale;
    Order m_order;
    QString m_shortDateFormat; ///< the locale's short date, with a four-digit year
    QString m_timeFormat;      ///< the locale's short time, with seconds
    QStringList m_monthNames[12];
    QStringList m_weekdayNames;
    QStringList m_amTexts;
    QStringList m_pmTexts;
    QRegularExpression m_timeAfterDate;
    QRegularExpression m_timeBeforeDate;
    QRegularExpression m_timeOfDay;
};
