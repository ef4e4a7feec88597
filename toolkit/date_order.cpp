#include "toolkit/date_order.h"

#include <QList>

#include <algorithm>

namespace {

struct Token {
    QChar letter; ///< d, M or y; null for the text between fields
    QString text;
};

// A QLocale date format as its fields and the text between them; quoted text is kept as text.
QList<Token> tokens(const QString& format) {
    QList<Token> result;
    const auto addText = [&](QChar c) {
        if (result.isEmpty() || !result.last().letter.isNull())
            result.append({QChar(), QString()});
        result.last().text += c;
    };
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('\'')) {
                addText(c);
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted &&
                   (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))) {
            if (!result.isEmpty() && result.last().letter == c)
                result.last().text += c;
            else
                result.append({c, QString(c)});
        } else {
            addText(c);
        }
    }
    return result;
}

QString quotedForFormat(const QString& text) {
    if (text.isEmpty())
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

DateOrder::DateOrder(const QLocale& locale)
    : m_locale(locale)
    , m_fields{{QLatin1Char('M'), 1}, {QLatin1Char('d'), 1}, {QLatin1Char('y'), 2}}
    , m_gaps{QStringLiteral("/"), QStringLiteral("/")} {
    // The fields in order, and what stands between them; text before the first field and after
    // the last (the "г." of a Bulgarian date) is no separator.
    QList<Field> fields;
    QStringList gaps;
    QString gap;
    for (const Token& token : tokens(m_locale.dateFormat(QLocale::ShortFormat))) {
        if (token.letter.isNull()) {
            gap = token.text;
            continue;
        }
        if (!fields.isEmpty())
            gaps.append(gap);
        gap.clear();
        fields.append({token.letter, static_cast<int>(token.text.size())});
    }
    const auto numeric = [](const Field& f) {
        return f.letter == QLatin1Char('y') || f.width <= 2;
    };
    const auto has = [&](char letter) {
        return std::any_of(fields.begin(), fields.end(),
                           [&](const Field& f) { return f.letter == QLatin1Char(letter); });
    };
    if (fields.size() != 3 || !has('d') || !has('M') || !has('y') ||
        !std::all_of(fields.begin(), fields.end(), numeric))
        return;
    for (int i = 0; i < 3; ++i)
        m_fields[i] = fields.at(i);
    m_gaps[0] = gaps.at(0);
    m_gaps[1] = gaps.at(1);
}

QString DateOrder::write(const QString& day, const QString& month, const QString& year) const {
    const auto part = [&](const Field& field) {
        return field.letter == QLatin1Char('d')   ? day
               : field.letter == QLatin1Char('M') ? month
                                                  : year;
    };
    return part(m_fields[0]) + m_gaps[0] + part(m_fields[1]) + m_gaps[1] + part(m_fields[2]);
}

QString DateOrder::numeric(const QDate& date) const {
    const auto format = [](const Field& field) {
        return field.letter == QLatin1Char('y') ? QStringLiteral("yyyy")
                                                : QString(field.width, field.letter);
    };
    return m_locale.toString(date, format(m_fields[0]) + quotedForFormat(m_gaps[0]) +
                                       format(m_fields[1]) + quotedForFormat(m_gaps[1]) +
                                       format(m_fields[2]));
}
