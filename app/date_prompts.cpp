#include "app/date_prompts.h"

#include "toolkit/date_order.h"

#include <QDate>

namespace {

/// How the texts below name day, month and year; in one place, so that a language can give its
/// own letters and words (German "TT.MM.JJ").
struct DateParts {
    QString day;
    QString month;
    QString year;
};

DateParts hintLetters() {
    return {QStringLiteral("dd"), QStringLiteral("mm"), QStringLiteral("yy")};
}

DateParts partNames() {
    return {QStringLiteral("day"), QStringLiteral("month"), QStringLiteral("year")};
}

} // namespace

QString dateHint(const DateOrder& order) {
    const DateParts letters = hintLetters();
    return order.write(letters.day, letters.month, letters.year);
}

QString problemText(BoxProblem problem, const DateOrder& order) {
    switch (problem) {
    case BoxProblem::None:
        return {};
    case BoxProblem::NotADate: {
        const DateParts names = partNames();
        return QStringLiteral("Not a date. Type %1, such as %2.")
            .arg(order.write(names.day, names.month, names.year),
                 order.numeric(QDate(1960, 3, 15)));
    }
    case BoxProblem::BeforeBirth:
        return QStringLiteral("This is before the date of birth.");
    case BoxProblem::BeforeStart:
        return QStringLiteral("This is before the start date.");
    }
    return {};
}
