#pragma once

#include "chart/colour.h"
#include "chart/marker.h"

namespace chart {

/// The chart area as the chart logic sees it. The chart draws only through this, so it runs
/// against a recording surface in tests and against the image-backed area in the window.
/// Coordinates are pixels, (0, 0) the top-left pixel inside the border, y growing downward;
/// every line is solid and one pixel wide, and what is drawn later covers what was drawn before.
class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
    virtual ~DrawingSurface() = default;

    /// Inside width in pixels (W).
    virtual float width() const = 0;
    /// Inside height in pixels (H).
    virtual float height() const = 0;
    /// Fills the area with white; the current position becomes (0, 0).
    virtual void clear() = 0;
    /// Sets one point; the current position becomes (x, y).
    virtual void plot(float x, float y, Colour colour) = 0;
    /// Draws from the current position to (x, y), which becomes the current position.
    virtual void lineTo(float x, float y, Colour colour) = 0;
    /// Draws from (x1, y1) to (x2, y2); the current position becomes (x2, y2).
    virtual void line(float x1, float y1, float x2, float y2, Colour colour) = 0;
    /// Draws the marker's pixels (see markerPixels) with its middle pixel at the whole pixel
    /// (x, y), its outline and its inside each in their colour; the current position stays.
    virtual void marker(float x, float y, MarkerShape shape, Colour outline, Colour inside) = 0;
};

} // namespace chart
