#pragma once

#include "chart/date_value.h"

#include <QString>

#include <optional>

namespace chart {
class ChartModel;
class DateText;
} // namespace chart

namespace app {

/// What the chart's description is made of, beyond the chart itself.
struct DescribedChart {
    const chart::ChartModel& chart;
    /// The dates as the window writes them.
    const chart::DateText& dates;
    /// The person the chart is drawn for, when its date of birth is one kept.
    std::optional<QString> person;
    /// Today, while the chart marks it.
    std::optional<chart::DateValue> today;
    /// What the keys that sound the chart do, and what they found.
    QString listening;
};

/// The chart area's accessible description: what the chart shows and how to read it without a
/// pointer, whom it is drawn for, and, once a chart is drawn, its span as its first and last
/// rows read and today's mark.
QString chartDescription(const DescribedChart& described);

} // namespace app
