/*
 * Puts the date boxes' captions, hints, problems and values into words. The wording is looked up
 * through QCoreApplication::translate at each call and nothing is cached, so a text fetched before
 * a translator is installed stays as it was. DateOrder arranges the parts in hints and examples,
 * while DateText writes and reads the dates themselves.
 */
#include "app/words/date_prompts.h"

#include "chart/date_text.h"
#include "toolkit/date_order.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace app {

using chart::BoxProblem;
using toolkit::dates::DateOrder;

namespace {

/// How the texts below name day, month and year; in one place, so that a language can give its
/// own letters and words (German "TT.MM.JJ").
struct DateParts {
    QString day;
    QString month;
    QString year;
};

DateParts hintLetters() {
    return {QCoreApplication::translate(
                "DatePrompts", "dd", "the day in the hint a date box opens with, as in mm/dd/yy"),
            QCoreApplication::translate(
                "DatePrompts", "mm", "the month in the hint a date box opens with, as in mm/dd/yy"),
            QCoreApplication::translate(
                "DatePrompts", "yy", "the year in the hint a date box opens with, as in mm/dd/yy")};
}

DateParts partNames() {
    return {QCoreApplication::translate("DatePrompts", "day", "as in: Type month/day/year"),
            QCoreApplication::translate("DatePrompts", "month", "as in: Type month/day/year"),
            QCoreApplication::translate("DatePrompts", "year", "as in: Type month/day/year")};
}

} // namespace

std::array<QString, 3> boxCaptions() {
    return {QCoreApplication::translate("DatePrompts", "Date of Birth:"),
            QCoreApplication::translate("DatePrompts", "Start Date:"),
            QCoreApplication::translate("DatePrompts", "End Date:")};
}

QString dateHint(const DateOrder& order) {
    const DateParts letters = hintLetters();
    return order.write(letters.day, letters.month, letters.year);
}

QString problemText(BoxProblem problem, const DateOrder& order, const QString& other) {
    switch (problem) {
    case BoxProblem::None:
        return {};
    case BoxProblem::NotADate: {
        const DateParts names = partNames();
        // The two-argument arg() fills both markers in one pass, so a translation may swap %1 and
        // %2, and a percent sign in the first text is not taken for a marker. A 15 can only be a
        // day, so the example shows the order plainly.
        return QCoreApplication::translate(
                   "DatePrompts", "Not a date. Type %1, such as %2.",
                   "%1 is the order of the parts, as month/day/year; %2 an example date")
            .arg(order.write(names.day, names.month, names.year),
                 order.numeric(QDate(1960, 3, 15)));
    }
    case BoxProblem::BeforeBirth:
        return QCoreApplication::translate("DatePrompts", "This is before the date of birth, %1.",
                                           "%1 is the date of birth as it was read")
            .arg(other);
    case BoxProblem::BeforeStart:
        return QCoreApplication::translate("DatePrompts", "This is before the start date, %1.",
                                           "%1 is the start date as it was read")
            .arg(other);
    }
    // Reached only by a value no case names; without a default label, a compiler can warn about an
    // enumerator missing above.
    return {};
}

QString dateAsRead(const chart::DateText& dates, const std::optional<chart::DateValue>& date) {
    return date ? QString::fromStdString(dates.formatGeneral(*date)) : QString();
}

QString boxText(const chart::DateText& dates, chart::DateValue date) {
    const std::string text = dates.formatGeneral(date);
    const auto back = dates.parseDate(text);
    // A failed reading has no value to subtract, so it is tested first. Dates count in days, and
    // the tolerance is half a second. A two-digit year can fail here: 1929 written as 3/15/29 and
    // read as 2029 is 36525 days off.
    if (!back || std::abs(*back - date) > 0.5 / chart::SecondsPerDay)
        return {};
    return QString::fromStdString(text);
}

} // namespace app
