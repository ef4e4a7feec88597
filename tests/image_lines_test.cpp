// Lines the chart's surface writes straight into an image land on the very pixels Qt's raster
// engine draws for them, whatever their slope, direction, length, place against the image's edges
// or the screen's scale; and where the engine must draw a line itself, it still does.
#include "toolkit/image_lines.h"
#include "toolkit/painter_surface.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <utility>
#include <vector>

using toolkit::ImageLines;
using toolkit::PainterSurface;
using toolkit::PenGeometry;
using toolkit::toQColor;

namespace {

// A coordinate as the chart hands it over: in single precision.
qreal throughFloat(qreal value) {
    return static_cast<qreal>(static_cast<float>(value));
}

// The colours in turn, so that a later line covering an earlier one shows in the image.
constexpr chart::Colour Colours[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00006400, 0x00000000};

struct Line {
    QLineF at;
    chart::Colour colour;
};
using Lines = std::vector<Line>;

Lines coloured(const QList<QLineF>& lines) {
    Lines result;
    std::size_t next = 0;
    for (const QLineF& line : lines)
        result.push_back({line, Colours[next++ % std::size(Colours)]});
    return result;
}

// A chart-sized area is too large to see what went wrong; lines in a small one reach its edges.
constexpr int Width = 31;
constexpr int Height = 23;

QImage blank(qreal ratio, QImage::Format format) {
    QImage image(static_cast<int>(std::ceil(Width * ratio)),
                 static_cast<int>(std::ceil(Height * ratio)), format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// Lines of every slope and length, many of them reaching past the image's edges, with ends on and
// beside whole and half pixels, where rounding decides; in float, as the chart hands them over.
QList<QLineF> randomLines(quint32 seed, int count) {
    QRandomGenerator random(seed);
    const auto between = [&random](double low, double high) {
        return low + random.bounded(high - low);
    };
    const auto coordinate = [&random, &between](int side) {
        const double value = between(-3.0, side + 3.0);
        switch (random.bounded(4)) {
        case 0:
            return static_cast<double>(static_cast<float>(value));
        case 1:
            return std::round(value * 4) / 4; // quarters: halves and whole pixels among them
        case 2:
            return std::round(value) - 1 / 64.0; // just short of a whole pixel in 26.6
        default:
            return std::round(value * 2) / 2 + 1e-7; // a hair past a half
        }
    };
    QList<QLineF> lines;
    while (lines.size() < count) {
        const QPointF from(coordinate(Width), coordinate(Height));
        // Short lines as often as long ones: within a pixel the caps and rounding decide alone.
        const QPointF to = random.bounded(2) == 0
                               ? QPointF(coordinate(Width), coordinate(Height))
                               : from + QPointF(between(-2.0, 2.0), between(-2.0, 2.0));
        const QLineF line(QPointF(throughFloat(from.x()), throughFloat(from.y())),
                          QPointF(throughFloat(to.x()), throughFloat(to.y())));
        if (line.p1() != line.p2()) // else it is a point, which the surface plots
            lines.append(line);
    }
    return lines;
}

} // namespace

class ImageLinesTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreThePixelsQtDrawsForThem_data();
    void linesAreThePixelsQtDrawsForThem();
    void onlyAPlainPainterOnA32BitImageIsWritten_data();
    void onlyAPlainPainterOnA32BitImageIsWritten();
};

void ImageLinesTest::linesAreThePixelsQtDrawsForThem_data() {
    QTest::addColumn<QList<QLineF>>("lines");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("format");

    const QList<QList<QLineF>> fixed{
        {{2, 5, 28, 5}, {2, 8.5, 28, 8.5}, {2.5, 11.25, 27.5, 11.75}, {3, 3, 3, 20}},
        {{1, 2, 29, 9}, {1, 20, 29, 12.4}, {4, 1, 11, 21}, {20, 21.5, 26, 0.5}},
        {{28, 3, 2, 7}, {28, 19, 3, 19.49}, {15, 21, 17, 1}, {9, 20.5, 8.5, 0.25}},
        {{2, 2, 20, 20}, {22, 2, 4, 20}, {1.5, 1.5, 21.5, 21.5}, {0, 0, 30, 22}},
        {{10, 10, 10.2, 10.1}, {12.4, 5.6, 12.6, 5.4}, {14, 14, 14.5, 14}, {6, 6, 6, 6.49}},
        {{-1, 4, 30, 4}, {-1, -1, 31, 23}, {0, -1, 30, -1}, {31, 0, 31, 22}, {-0.7, 9, 15, 9.6}},
        {{-2.5, 6, 40, 7}, {5, -6, 8, 30}, {-9, -9, -2, -3}, {40, 1, 60, 2}, {3, 1, 3, 100}},
    };
    const char* const names[] = {"level and steep", "shallow and steep slopes",
                                 "right to left and upward", "diagonals",
                                 "within a pixel", "on the edges and a pixel beyond",
                                 "cut by the image or outside it"};
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            QTest::addRow("%s at %g", names[i], ratio)
                << fixed[static_cast<qsizetype>(i)] << ratio << int(QImage::Format_RGB32);
        }
        QTest::addRow("random at %g", ratio)
            << randomLines(1998, 3000) << ratio << int(QImage::Format_RGB32);
        QTest::addRow("random on a premultiplied image at %g", ratio)
            << randomLines(1960, 1000) << ratio << int(QImage::Format_ARGB32_Premultiplied);
    }
}

// Drawn through the chart's surface on one image and by a painter alone on another, line by line
// with the pen the surface sets.
void ImageLinesTest::linesAreThePixelsQtDrawsForThem() {
    QFETCH(QList<QLineF>, lines);
    QFETCH(qreal, ratio);
    QFETCH(int, format);
    const Lines drawn = coloured(lines);
    const PenGeometry geometry = PenGeometry::forRaster(ratio);

    QImage written = blank(ratio, QImage::Format(format));
    {
        QPainter painter(&written);
        PainterSurface surface(painter, QSizeF(Width, Height), geometry);
        for (const Line& line : drawn) {
            surface.line(static_cast<float>(line.at.x1()), static_cast<float>(line.at.y1()),
                         static_cast<float>(line.at.x2()), static_cast<float>(line.at.y2()),
                         line.colour);
        }
    }

    QImage expected = blank(ratio, QImage::Format(format));
    {
        QPainter painter(&expected);
        QPen pen;
        pen.setCosmetic(geometry.cosmetic);
        pen.setWidthF(geometry.width);
        pen.setCapStyle(Qt::SquareCap);
        for (const Line& line : drawn) {
            pen.setColor(toQColor(line.colour));
            painter.setPen(pen);
            const QLineF asSurface(QPointF(throughFloat(line.at.x1()), throughFloat(line.at.y1())),
                                   QPointF(throughFloat(line.at.x2()), throughFloat(line.at.y2())));
            painter.drawLine(asSurface.translated(geometry.offset));
        }
    }
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            if (written.pixel(x, y) != expected.pixel(x, y)) {
                QFAIL(qPrintable(QString("device pixel (%1, %2): %3 written, %4 drawn by Qt")
                                     .arg(x)
                                     .arg(y)
                                     .arg(written.pixel(x, y), 8, 16, QChar('0'))
                                     .arg(expected.pixel(x, y), 8, 16, QChar('0'))));
            }
        }
    }
}

void ImageLinesTest::onlyAPlainPainterOnA32BitImageIsWritten_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("written");

    // The screen's scales where a logical pixel is one device pixel wide, and those where the
    // pen is two: a wider pen the engine strokes as a shape of its own.
    QTest::newRow("scale 1") << 1.0 << int(QImage::Format_RGB32) << "" << true;
    QTest::newRow("scale 1.25") << 1.25 << int(QImage::Format_RGB32) << "" << true;
    QTest::newRow("scale 1.5") << 1.5 << int(QImage::Format_RGB32) << "" << false;
    QTest::newRow("scale 2") << 2.0 << int(QImage::Format_RGB32) << "" << false;
    QTest::newRow("premultiplied") << 1.0 << int(QImage::Format_ARGB32_Premultiplied) << ""
                                   << true;
    QTest::newRow("straight alpha") << 1.0 << int(QImage::Format_ARGB32) << "" << false;
    QTest::newRow("16 bits") << 1.0 << int(QImage::Format_RGB16) << "" << false;
    QTest::newRow("clip") << 1.0 << int(QImage::Format_RGB32) << "clip" << false;
    QTest::newRow("antialiasing") << 1.0 << int(QImage::Format_RGB32) << "antialiasing"
                                  << false;
    QTest::newRow("half opacity") << 1.0 << int(QImage::Format_RGB32) << "opacity" << false;
    QTest::newRow("composition") << 1.0 << int(QImage::Format_RGB32) << "composition" << false;
    QTest::newRow("rotation") << 1.0 << int(QImage::Format_RGB32) << "rotation" << false;
    QTest::newRow("dashes") << 1.0 << int(QImage::Format_RGB32) << "dashes" << false;
}

// Whatever the engine would draw differently from a stored colour stays with the engine.
void ImageLinesTest::onlyAPlainPainterOnA32BitImageIsWritten() {
    QFETCH(qreal, ratio);
    QFETCH(int, format);
    QFETCH(QString, change);
    QFETCH(bool, written);

    QImage image = blank(ratio, QImage::Format(format));
    QPainter painter(&image);
    const PenGeometry geometry = PenGeometry::forRaster(ratio);
    const PainterSurface surface(painter, QSizeF(Width, Height), geometry);
    if (change == "clip")
        painter.setClipRect(0, 0, 10, 10);
    else if (change == "antialiasing")
        painter.setRenderHint(QPainter::Antialiasing);
    else if (change == "opacity")
        painter.setOpacity(0.5);
    else if (change == "composition")
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    else if (change == "rotation")
        painter.rotate(30);
    else if (change == "dashes") {
        QPen pen = painter.pen();
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
    }
    QCOMPARE(ImageLines::writableImage(painter) == &image, written);
}

QTEST_MAIN(ImageLinesTest)
#include "image_lines_test.moc"
