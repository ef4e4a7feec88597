/*
 * Column and score both derive from the one sine of the phase, so they agree at a given age.
 */
#include "chart/cycle.h"

#include <cmath>

namespace chart {

double phase(const Cycle& cycle, double a) {
    return static_cast<double>(cycle.rate) * a;
}

double value(const Cycle& cycle, double a) {
    return std::sin(phase(cycle, a));
}

double column(const Cycle& cycle, double a, double W) {
    return (W - 1) / 2 + value(cycle, a) * ((W - 1) / 2);
}

double score(const Cycle& cycle, double a) {
    // Floor, not truncation: -0.001 scores -1, 0.001 scores 0.
    return std::floor(value(cycle, a) * 100);
}

} // namespace chart
