#pragma once

#include "chart/drawing_surface.h"

/// A chart area that keeps nothing: for what a chart's drawing yields besides its pixels (the
/// date labels, the verdict on the dates) where no pixels are wanted.
class NoSurface final : public chart::DrawingSurface {
public:
    explicit NoSurface(float width = 1, float height = 1)
        : m_width(width)
        , m_height(height) {}

    float width() const override { return m_width; }
    float height() const override { return m_height; }
    void clear() override {}
    void plot(float, float, chart::Colour) override {}
    void lineTo(float, float, chart::Colour) override {}
    void line(float, float, float, float, chart::Colour) override {}
    void marker(float, float, chart::MarkerShape, chart::Colour, chart::Colour) override {}

private:
    float m_width;
    float m_height;
};
