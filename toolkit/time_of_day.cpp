#include "toolkit/time_of_day.h"

#include "toolkit/date_format_pieces.h"
#include "toolkit/date_vocabulary.h"

#include <algorithm>

namespace toolkit::dates {

namespace {

constexpr int SecondsPerDay = 86400;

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

// The pattern of one field of a time format, or nothing for a field a time cannot hold.
std::optional<QString> fieldPattern(const QString& f, const QString& half) {
    if (f.startsWith(QLatin1Char('h')) || f.startsWith(QLatin1Char('H')))
        return QStringLiteral("(?<hour>[0-9]{1,2})");
    if (f == QLatin1String("m") || f == QLatin1String("s"))
        return QStringLiteral("(?<%1>[0-9]{1,2})").arg(f == QLatin1String("m") ? "minute" : "second");
    if (f == QLatin1String("mm") || f == QLatin1String("ss"))
        return QStringLiteral("(?<%1>[0-9]{2})").arg(f == QLatin1String("mm") ? "minute" : "second");
    if (f.startsWith(QLatin1Char('z')))
        return QStringLiteral("[0-9]{1,3}");
    if (f.startsWith(QLatin1Char('a')) || f.startsWith(QLatin1Char('A')))
        return QStringLiteral("(?<half>%1)").arg(half);
    if (f.startsWith(QLatin1Char('t')))
        return QString(); // the time zone, which a day count has no use for
    return std::nullopt;
}

// A time format as a regular expression, or nothing when it has no hour or a field it cannot
// read. Spaces may stand wherever the format has some.
QString timePattern(const QList<FormatPiece>& pieces, const QString& half,
                    const Normalizer& normalize, Fold fold) {
    QString pattern;
    bool hasHour = false;
    for (const FormatPiece& piece : pieces) {
        if (piece.field.isEmpty()) {
            const QString text = normalize(piece.literal, fold);
            if (piece.literal.startsWith(QLatin1Char(' ')) || text.isEmpty())
                pattern += QStringLiteral("\\s*");
            pattern += literalPattern(text);
            if (piece.literal.endsWith(QLatin1Char(' ')) && !text.isEmpty())
                pattern += QStringLiteral("\\s*");
            continue;
        }
        const auto field = fieldPattern(piece.field, half);
        if (!field)
            return {};
        hasHour = hasHour || piece.field.startsWith(QLatin1Char('h')) ||
                  piece.field.startsWith(QLatin1Char('H'));
        pattern += *field;
    }
    return hasHour ? pattern : QString();
}

} // namespace

TimeOfDay::TimeOfDay(const QLocale& locale, const QString& ownFormat, const Normalizer& normalize,
                     Fold fold, const Vocabulary& vocabulary) {
    const QStringList amTexts{normalize(locale.amText(), fold), QStringLiteral("am"),
                              QStringLiteral("a.m.")};
    const QStringList pmTexts{normalize(locale.pmText(), fold), QStringLiteral("pm"),
                              QStringLiteral("p.m.")};
    for (const QString& text : pmTexts)
        m_pmTexts.append(withoutSpaces(text));
    const QString half = alternatives(amTexts + pmTexts);

    // Compiled on first use, so that the window does not wait for it at start.
    const auto addForm = [&](const QString& pattern, bool hourAlone) {
        m_forms.append({QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern)), hourAlone});
    };
    // The locale's own ways of writing a time of day, the program's with seconds first.
    QStringList patterns;
    for (const QString& format : {ownFormat, locale.timeFormat(QLocale::ShortFormat),
                                  locale.timeFormat(QLocale::LongFormat)}) {
        const QList<FormatPiece> pieces = formatPieces(format);
        for (const QList<FormatPiece>& form : {pieces, withoutSeconds(pieces)}) {
            const QString pattern = timePattern(form, half, normalize, fold);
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
    for (const QString& form : vocabulary.hourForms())
        addForm(form, true);
}

std::optional<double> TimeOfDay::read(const QString& text) const {
    if (text.isEmpty())
        return std::nullopt;
    for (const Form& form : m_forms) {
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
            hour = hour % 12 + (m_pmTexts.contains(half) ? 12 : 0);
        }
        return static_cast<double>(hour * 3600 + minute * 60 + second) / SecondsPerDay;
    }
    return std::nullopt;
}

} // namespace toolkit::dates
