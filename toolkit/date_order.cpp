/*
 * Reads a locale's short date format once, in the constructor, and keeps it as three fields and
 * the two texts between them. That shape is then only read: order() classifies it, write() fills
 * it with strings given by the caller, and numeric() turns it back into a format string for
 * QLocale. When the format is not plain numbers, the constructor returns early and the
 * month/day/year defaults from the class stay in place.
 */
#include "toolkit/date_order.h"

#include "toolkit/date_format_pieces.h"

#include <QList>

#include <algorithm>

namespace toolkit::dates {

namespace {

bool isShapeField(const dates::FormatPiece& piece) {
    return piece.field.startsWith(QLatin1Char('d')) || piece.field.startsWith(QLatin1Char('M')) ||
           piece.field.startsWith(QLatin1Char('y'));
}

// Quoting keeps letters in a separator from being read as date fields; a quote inside is doubled.
// Empty text stays empty, because a bare '' in a format stands for a quote mark.
QString quotedForFormat(const QString& text) {
    if (text.isEmpty())
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

DateOrder::DateOrder(const QLocale& locale)
    : m_locale(locale) {
    // The fields in order, and what stands between them; text before the first field and after
    // the last (the "г." of a Bulgarian date) is no separator.
    QList<Field> fields;
    QStringList gaps;
    QString gap;
    for (const dates::FormatPiece& piece :
         dates::formatPieces(m_locale.dateFormat(QLocale::ShortFormat))) {
        if (!isShapeField(piece)) {
            gap += piece.field.isEmpty() ? piece.literal : piece.field;
            continue;
        }
        if (!fields.isEmpty())
            gaps.append(gap);
        // Clearing here also drops text before the first field, which was not appended above.
        gap.clear();
        fields.append({piece.field.at(0), static_cast<int>(piece.field.size())});
    }
    const auto numeric = [](const Field& f) {
        return f.letter == QLatin1Char('y') || f.width <= 2;
    };
    const auto has = [&](char letter) {
        return std::any_of(fields.begin(), fields.end(),
                           [&](const Field& f) { return f.letter == QLatin1Char(letter); });
    };
    // Three fields with each letter present means each occurs exactly once, so gaps holds two
    // entries. A weekday "ddd" counts as a d field and fails on the count or the width.
    if (fields.size() != 3 || !has('d') || !has('M') || !has('y') ||
        !std::all_of(fields.begin(), fields.end(), numeric))
        return;
    for (int i = 0; i < 3; ++i)
        m_fields[i] = fields.at(i);
    m_gaps[0] = gaps.at(0);
    m_gaps[1] = gaps.at(1);
}

DateOrder::Order DateOrder::order() const {
    if (m_fields[0].letter == QLatin1Char('y'))
        return Order::YearMonthDay;
    return m_fields[0].letter == QLatin1Char('M') ? Order::MonthDayYear : Order::DayMonthYear;
}

QString DateOrder::write(const QString& day, const QString& month, const QString& year) const {
    const auto part = [&](const Field& field) -> QString {
        if (field.letter == QLatin1Char('d'))
            return day;
        if (field.letter == QLatin1Char('M'))
            return month;
        return year;
    };
    return part(m_fields[0]) + m_gaps[0] + part(m_fields[1]) + m_gaps[1] + part(m_fields[2]);
}

QString DateOrder::numeric(const QDate& date) const {
    // With fields dd, MM, yy and "." gaps, the format becomes dd'.'MM'.'yyyy.
    const auto format = [](const Field& field) {
        return field.letter == QLatin1Char('y') ? QStringLiteral("yyyy")
                                                : QString(field.width, field.letter);
    };
    return m_locale.toString(date, format(m_fields[0]) + quotedForFormat(m_gaps[0]) +
                                       format(m_fields[1]) + quotedForFormat(m_gaps[1]) +
                                       format(m_fields[2]));
}

} // namespace toolkit::dates
