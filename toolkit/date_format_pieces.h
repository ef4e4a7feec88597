#pragma once

#include <QList>
#include <QString>

/// QLocale's date and time formats taken apart into their fields and the text between them. The
/// date shape, the parser's vocabulary and its time forms all read the locale's formats, and they
/// must all cut them the same way, quoted text and all.
namespace toolkit::dates {

/// One piece of a format: a field such as "dd", "MMM" or "AP", or literal text (quotes removed).
struct FormatPiece {
    QString field;
    QString literal;
};

QList<FormatPiece> formatPieces(const QString& format);

/// The same format without its seconds, as people leave them out: "H時mm分ss秒" as "H時mm分",
/// "h:mm:ss AP" as "h:mm AP". Nothing when it has no seconds.
QList<FormatPiece> withoutSeconds(QList<FormatPiece> pieces);

/// A day, month or year field.
bool isDateField(const FormatPiece& piece);

/// The marks of a literal once its words (which the parser reads as spaces) and spaces are gone.
QString marksOf(const QString& literal);

} // namespace toolkit::dates
