#include "toolkit/image_lines.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace toolkit {

namespace {

// The engine steps a line in fixed point: its ends in 26.6, truncated toward zero, and the slope
// and the position across the line in 16.16. The same steps land on the same pixels.
constexpr int One = 64;   // a pixel in 26.6
constexpr int Half = 32;  // half a pixel in 26.6, the reach of a square cap
constexpr int Shift = 10; // from 26.6 to 16.16

int toFixed(double coordinate) {
    return static_cast<int>(coordinate * 64.0);
}

// across / along in 16.16, truncated toward zero.
int slopeOf(int across, int along) {
    return static_cast<int>(static_cast<long long>(across) * 65536 / along);
}

// How many steps of `slope` from `at` (both 16.16) stay on the whole row `at` is on, the first
// included: at least one, and as many as there are for a level line.
int stepsOnRow(int at, int slope) {
    const int rowTop = at >> 16 << 16;
    if (slope > 0)
        return (rowTop + 65536 - at + slope - 1) / slope;
    if (slope < 0)
        return (at - rowTop) / -slope + 1;
    return std::numeric_limits<int>::max();
}

// A run of pixels, four a store where it is long enough: a row of the longest span is mostly runs
// across the whole chart.
void fill(QRgb* pixels, int count, QRgb colour) {
    const std::array<QRgb, 4> four{colour, colour, colour, colour};
    for (; count >= 4; count -= 4, pixels += 4)
        std::memcpy(pixels, four.data(), sizeof four);
    for (; count > 0; --count)
        *pixels++ = colour;
}

// Far enough inside int for every product of the stepping, with room to spare.
constexpr int LargestSide = 16384;

} // namespace

QImage* ImageLines::writableImage(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!painter.isActive() || device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QPen& pen = painter.pen();
    const bool plainPen = pen.isCosmetic() && pen.widthF() == 1 &&
                          pen.style() == Qt::SolidLine && pen.capStyle() == Qt::SquareCap &&
                          pen.brush().style() == Qt::SolidPattern;
    const bool plainState = !painter.hasClipping() &&
                            !painter.testRenderHint(QPainter::Antialiasing) &&
                            painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                            painter.opacity() == 1.0 &&
                            painter.deviceTransform().type() <= QTransform::TxScale;
    const bool plainImage = (image->format() == QImage::Format_RGB32 ||
                             image->format() == QImage::Format_ARGB32_Premultiplied) &&
                            image->width() < LargestSide && image->height() < LargestSide;
    return plainPen && plainState && plainImage ? image : nullptr;
}

ImageLines::ImageLines(QImage& image, const QTransform& toDevice)
    : m_toDevice(toDevice)
    , m_identity(toDevice.type() == QTransform::TxNone)
    , m_bits(image.bits())
    , m_bytesPerLine(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height()) {}

bool ImageLines::draw(QPointF from, QPointF to, QRgb colour) {
    const QPointF start = m_identity ? from : m_toDevice.map(from);
    const QPointF end = m_identity ? to : m_toDevice.map(to);
    // The engine draws a line that maps onto one point as a point, its own way.
    if (from == to || start == end)
        return false;
    // Ends more than a pixel outside the image are first cut to it in floating point; leave those
    // few lines to the engine rather than follow that arithmetic too.
    const auto inside = [this](QPointF p) {
        return p.x() >= -1 && p.x() <= m_width + 1 && p.y() >= -1 && p.y() <= m_height + 1;
    };
    if (!inside(start) || !inside(end))
        return false;

    const int x1 = toFixed(start.x());
    const int y1 = toFixed(start.y());
    const int x2 = toFixed(end.x());
    const int y2 = toFixed(end.y());
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
        if (x1 != x2)
            writeAlongX(x1, y1, x2, y2, colour);
    } else {
        writeAlongY(x1, y1, x2, y2, colour);
    }
    return true;
}

// A line at most 45 degrees from the horizontal: one pixel a column, from the column of its left
// end to that of its right end, each cap reaching half a pixel beyond.
void ImageLines::writeAlongX(int x1, int y1, int x2, int y2, QRgb colour) {
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int slope = slopeOf(y2 - y1, x2 - x1);
    const int left = x1 - Half;
    int x = (left + Half) >> 6;
    const int stop = (x2 + Half + Half) >> 6;
    if (x == stop)
        return;
    // The row at the first column's centre, from the left end moved back by its cap.
    int y = y1 * (1 << Shift) - (slope >> 1);
    y += ((x * One + (slope > 0 ? Half : 0) - left) * slope) >> 6;
    if (x < 0) {
        y += slope * -x;
        x = 0;
    }
    const int last = std::min(stop, m_width);
    // A run of columns on one row at a time, as many as the steps stay on that row: a flat line
    // is one or two runs.
    while (x < last) {
        const int r = y >> 16;
        const int steps = stepsOnRow(y, slope);
        const int runEnd = last - x <= steps ? last : x + steps;
        if (r >= 0 && r < m_height)
            fill(row(r) + x, runEnd - x, colour);
        y += slope * (runEnd - x);
        x = runEnd;
    }
}

// A line steeper than 45 degrees: one pixel a row, as writeAlongX with the axes exchanged.
void ImageLines::writeAlongY(int x1, int y1, int x2, int y2, QRgb colour) {
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int slope = slopeOf(x2 - x1, y2 - y1);
    const int top = y1 - Half;
    int y = (top + Half) >> 6;
    const int stop = (y2 + Half + Half) >> 6;
    if (y == stop)
        return;
    int x = x1 * (1 << Shift) - (slope >> 1);
    x += ((y * One + (slope > 0 ? Half : 0) - top) * slope) >> 6;
    if (y < 0) {
        x += slope * -y;
        y = 0;
    }
    const int last = std::min(stop, m_height);
    for (; y < last; ++y, x += slope) {
        const int c = x >> 16;
        if (c >= 0 && c < m_width)
            row(y)[c] = colour;
    }
}

} // namespace toolkit
