#pragma once

#include "chart/date_text.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <memory>

namespace toolkit {

namespace dates {
class DateOrder;
}

/// Dates and numbers in the conventions of one QLocale. The program builds it from the system
/// locale; tests pass any locale.
///
/// QLocale::toDate is far too strict for what people type (one separator, no spaces, two-digit
/// years read as the 1900s), so the parser is our own. It reads every text the program writes in
/// that locale (its digits, marks and words), dates in the locale's order of day, month and year
/// with /, -, . or spaces between them, a four-digit year first, the locale's long dates with
/// their month and weekday names and words, ordinal days, Japanese era years, ISO 8601, and a
/// time of day before or after the date, joined by a space, a comma or the locale's word for it,
/// written the locale's way. Full-width digits and marks read as their plain forms. It fails
/// rather than guess: no swapping of day and month, nothing left over.
///
/// It reads in stages, each in a file of its own: the text brought to one form
/// (date_normalizer.h), its words looked up (date_vocabulary.h), a time of day taken off either
/// end (time_of_day.h) and the rest read as a date (date_grammar.h), in the shape of the
/// locale's short date (date_order.h); date_writer.h writes the texts.
class LocaleDateText final : public chart::DateText {
public:
    explicit LocaleDateText(const QLocale& locale);
    ~LocaleDateText() override;
    Q_DISABLE_COPY_MOVE(LocaleDateText)

    std::optional<chart::DateValue> parseDate(std::string_view text) const override;
    std::string formatGeneral(chart::DateValue value) const override;
    std::string formatShortDate(chart::DateValue value) const override;
    std::string formatNumber(double number) const override;

    std::optional<chart::DateValue> parse(const QString& text) const;

    /// The shape of the locale's short date in numbers, which the parser reads by and the hint
    /// and the reasons show: built once, here.
    const dates::DateOrder& order() const;

    /// The DateValue of a calendar date, at midnight.
    static chart::DateValue dayOf(const QDate& date);

private:
    struct Stages;
    std::unique_ptr<const Stages> m_stages;
};

} // namespace toolkit
