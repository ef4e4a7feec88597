#pragma once

#include "chart/drawing_surface.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QWidget>

/// A colour of the chart (0x00BBGGRR) as Qt has it.
inline QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

/// The chart area: a widget that draws into an image of its own and shows that image when
/// painted, so a drawing survives every repaint (another window passing over it, say) until the
/// next clear. The image carries the widget's device pixel ratio: a one-pixel line stays one
/// crisp logical pixel at any screen scale.
class ChartArea final : public QWidget, public DrawingSurface {
    Q_OBJECT

public:
    /// The one-pixel frame around the drawing; width() and height() are what lies inside it.
    static constexpr int Border = 1;

    explicit ChartArea(QWidget* parent = nullptr);

    float width() const override;
    float height() const override;
    void clear() override;
    void plot(float x, float y, Colour colour) override;
    void lineTo(float x, float y, Colour colour) override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;

    /// The drawing as it stands, in device pixels.
    const QImage& image() const;

signals:
    /// The pointer moved to row y of the drawing (inside coordinates, possibly outside the area
    /// while a button is held).
    void pointerMoved(double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    void drawSegment(QPointF from, QPointF to, Colour colour);
    void beginDrawing();
    void finishDrawing() const;

    QImage m_image;
    // One painter for a whole chart rather than one per segment, which cost most of the
    // drawing's time; it is ended before the image is shown or read.
    mutable QPainter m_painter;
    Colour m_penColour = colours::Black;
    QPointF m_offset;
    QPointF m_current;
};
