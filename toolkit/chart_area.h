#pragma once

#include "toolkit/painter_surface.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

/// The chart area: a widget that keeps the chart in an image of its own and shows that image when
/// painted, so a drawing survives every repaint (another window passing over it, say) until the
/// next one. The image carries the widget's device pixel ratio: a one-pixel line stays one crisp
/// logical pixel at any screen scale.
///
/// The chart is read row by row, by the pointer or, with the keyboard focus here, by the arrow,
/// page, Home and End keys; for a screen reader the area is a list with one item a pixel row.
class ChartArea final : public QWidget {
    Q_OBJECT

public:
    /// The one-pixel frame around the drawing.
    static constexpr int Border = 1;
    /// The focus frame and the readout row's marker: a colour apart from the white background,
    /// the red, green and blue curves, the black centre line and the grey frame.
    static constexpr QRgb FocusColour = 0xB000B0;

    /// The status text for row y of the drawing, or nothing while there is no chart to read.
    using Readout = std::function<std::optional<QString>(double y)>;

private:
    // Holds the painter ahead of the surface that draws with it: a base class is built before the
    // next one, and this one begins painting on the area's image for the surface.
    class ImagePainter {
    protected:
        explicit ImagePainter(ChartArea& area);
        ChartArea& m_drawnArea;
        QPainter m_imagePainter;
    };

public:
    /// One drawing on the area's image, from its construction to its destruction: the chart
    /// draws through it, and the area shows the result when it ends. A whole chart is about a
    /// thousand segments, so it holds one painter and one pen for all of them.
    class Drawing final : private ImagePainter, public PainterSurface {
    public:
        explicit Drawing(ChartArea& area);
        ~Drawing() override;
    };

    explicit ChartArea(QWidget* parent = nullptr);

    /// The drawing's size inside the frame, in logical pixels; one pixel row a readout row.
    QSize insideSize() const;
    int rowCount() const { return insideSize().height(); }

    /// What a row reads; the keys and a screen reader ask it, the pointer's signal carries y.
    void setReadout(Readout readout);
    std::optional<QString> readout(int row) const;
    /// The row the keys go on from: the last one read by a key or the pointer.
    int readoutRow() const { return m_row; }

    /// The drawing as it stands, in device pixels.
    const QImage& image() const { return m_image; }

signals:
    /// The readout moved to row y of the drawing: by the pointer (a real, possibly outside the
    /// area while a button is held) or by a key (a whole row, only while there is a chart).
    void readoutMoved(double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    void moveReadout(int row);

    QImage m_image;
    Readout m_readout;
    int m_row = 0;
};
