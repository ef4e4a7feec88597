#pragma once

namespace chart {

/// A date and time of day as days since 30 December 1899 00:00: the floor is the day, the rest the
/// time of day. It is linear on both sides of day 0, so a difference is always a true duration.
using DateValue = double;

} // namespace chart
