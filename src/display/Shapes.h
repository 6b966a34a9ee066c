#pragma once

#include "base/Geometry.h"
#include "display/Color.h"

#include <functional>
#include <memory>

// Smooth shapes painted at run time, for the few views that must show before, or without, any asset pack.

namespace pelmora {

class Image;

/// A gradient from top to bottom, with an outline inside the shape's edge.
struct ShapeFill {
    Color top = WHITE;
    Color bottom = WHITE;
    Color outline = WHITE;
    double outlineWidth = 0;

    static constexpr ShapeFill plain(Color color) { return {color, color, color, 0}; }
};

/// How far a point lies outside a shape, in pixels; negative inside it.
using ShapeDistance = std::function<double(Point)>;

std::shared_ptr<Image> paintShape(double width, double height, const ShapeDistance& distance, const ShapeFill& fill);

/// A radius of half the shorter side makes a pill or a disc.
std::shared_ptr<Image> paintRoundedRect(const Rect& area, double radius, const ShapeFill& fill);

} // namespace pelmora
