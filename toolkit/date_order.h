#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace toolkit::dates {

/// The shape of a locale's short date written in numbers: the order of day, month and year, the
/// separators between them and how wide each is written. It is read here once, and what it says
/// is used alike by the hint a box opens with ("dd/mm/yy" in en_GB, "dd.mm.yy" in de_DE, "yy/mm/dd"
/// in ja_JP), the example in a reason and the parser's reading of dates in numbers, so that what
/// the hint shows is what the parser takes.
///
/// Where the short date writes the month as a name, as the C locale's "d MMM yyyy" does, it has no
/// order of numbers to show, and the program's own month/day/year stands for all three.
class DateOrder {
public:
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

    explicit DateOrder(const QLocale& locale);

    /// Day, month and year, written as given, in the locale's order with its separators.
    QString write(const QString& day, const QString& month, const QString& year) const;
    /// A date in the locale's digits, with a four-digit year: 3/15/1960, 15.03.1960, 1960/03/15.
    QString numeric(const QDate& date) const;

    Order order() const;
    /// What stands between the first and second field (0), or the second and third (1).
    const QString& gap(int i) const { return m_gaps[i]; }

private:
    struct Field {
        QChar letter; ///< d, M or y, as in a QLocale date format
        int width;    ///< how many of it the short date writes: M or MM
    };

    QLocale m_locale;
    // M/d/yy, the C locale's, where the locale's short date has no plain numeric shape.
    Field m_fields[3]{{QLatin1Char('M'), 1}, {QLatin1Char('d'), 1}, {QLatin1Char('y'), 2}};
    QString m_gaps[2]{QStringLiteral("/"), QStringLiteral("/")};
};

} // namespace toolkit::dates
