/*
 * Measures how far colours stand apart and searches for one that does. Channels are linearised and
 * weighted into a luminance, and two luminances make a ratio. The search scores each candidate by
 * its lowest ratio over the grounds, so one ground too close rejects it.
 */
#include "toolkit/contrast.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // Qt 6 gives the channels in single precision.
    return 0.2126 * linear(static_cast<double>(rgb.redF())) +
           0.7152 * linear(static_cast<double>(rgb.greenF())) +
           0.0722 * linear(static_cast<double>(rgb.blueF()));
}

double leastContrast(const QColor& colour, std::initializer_list<QColor> grounds) {
    // Starts at the largest possible ratio, so an empty list of grounds accepts the preferred
    // colour for any ratio up to 21.
    double least = 21;
    for (const QColor& ground : grounds)
        least = std::min(least, contrastRatio(colour, ground));
    return least;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21. Max
    // over min makes the order of arguments irrelevant.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor standingOut(const QColor& preferred, std::initializer_list<QColor> grounds, double ratio) {
    if (leastContrast(preferred, grounds) >= ratio)
        return preferred;
    const QColor hsl = preferred.toHsl();
    const int lightness = hsl.lightness();
    // Outwards from the preferred lightness, one step of 255 at a time, lighter before darker at
    // the same distance.
    for (int step = 1; step <= 255; ++step) {
        // From lightness 100 this tries 101, 99, 102, 98; past one end of the range only the other
        // side goes on.
        for (const int candidate : {lightness + step, lightness - step}) {
            if (candidate < 0 || candidate > 255)
                continue;
            const QColor colour = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), candidate);
            if (leastContrast(colour, grounds) >= ratio)
                return colour.toRgb();
        }
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return leastContrast(black, grounds) >= leastContrast(white, grounds) ? black : white;
}

QColor inkOn(const QColor& ground) {
    return contrastRatio(Qt::black, ground) > contrastRatio(Qt::white, ground) ? QColor(Qt::black)
                                                                               : QColor(Qt::white);
}

} // namespace toolkit
