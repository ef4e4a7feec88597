/*
 * Cuts a date format into fields and the literal text between them, so that it can be edited or
 * inspected piece by piece. An empty field marks a piece as literal. Neighbouring literals are
 * merged while cutting, so a separator or word beside a field is one piece, which withoutSeconds
 * relies on when it looks one piece to either side.
 */
#include "toolkit/date_format_pieces.h"

namespace toolkit::dates {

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
            // An unclosed quote makes the rest of the format literal.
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
        // The AM/PM marker is the one field of two different letters; other fields are runs of one
        // letter, so "h:mm ap" gives h, ":", mm, " " and ap.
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

// Removes the first seconds field with the text that belongs to it; a format without seconds gives
// an empty list, not the format unchanged.
QList<FormatPiece> withoutSeconds(QList<FormatPiece> pieces) {
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!pieces.at(i).field.startsWith(QLatin1Char('s')))
            continue;
        // A word directly after the seconds goes with them, and the text before them then stays,
        // since it belongs to the minutes.
        if (i + 1 < pieces.size() && pieces.at(i + 1).field.isEmpty() &&
            !pieces.at(i + 1).literal.isEmpty() && pieces.at(i + 1).literal.at(0).isLetter()) {
            QString& word = pieces[i + 1].literal; // the seconds' own word, 秒 or 초
            qsizetype letters = 0;
            while (letters < word.size() && word.at(letters).isLetter())
                ++letters;
            word.remove(0, letters);
        } else if (i > 0 && pieces.at(i - 1).field.isEmpty()) {
            QString& separator = pieces[i - 1].literal;
            // "HH:mm:ss" loses its second colon; a space, letter or digit stops the trimming.
            while (!separator.isEmpty() && !separator.back().isLetterOrNumber() &&
                   !separator.back().isSpace())
                separator.chop(1);
        }
        pieces.removeAt(i);
        return pieces;
    }
    return {};
}

// Compares d and dd exactly because ddd and dddd are weekday names.
bool isDateField(const FormatPiece& piece) {
    return piece.field == QLatin1String("d") || piece.field == QLatin1String("dd") ||
           piece.field.startsWith(QLatin1Char('M')) || piece.field.startsWith(QLatin1Char('y'));
}

QString marksOf(const QString& literal) {
    QString marks;
    for (const QChar c : literal) {
        // Format characters, such as invisible direction marks, are dropped too: ", " gives ",".
        if (!c.isLetterOrNumber() && !c.isMark() && !c.isSpace() &&
            c.category() != QChar::Other_Format)
            marks += c;
    }
    return marks;
}

} // namespace toolkit::dates
