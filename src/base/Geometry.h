/*
 * Plane geometry on doubles, as plain values that can be computed at compile time. `Rect` builds
 * its derived rectangles through `fromEdges`, which never gives a negative size, and `Matrix` maps
 * points and rectangles and can be chained or inverted. y grows from the top edge to the bottom
 * edge.
 */
#pragma once

#include <algorithm>

namespace pelmora {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    // Compares exactly, with no tolerance for rounding.
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        // Edges that cross give size 0 instead of a negative one: left 20 and right 10 make a
        // rectangle at x 20 with width 0.
        return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr bool contains(Point p) const {
        // The left and top edges belong to the rectangle, the right and bottom ones do not, so a
        // point on the border of two adjoining rectangles lies in just one.
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }

    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        // Rectangles that are apart or only touch give an empty result, so test it with `isEmpty`.
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(bottom(), other.bottom()));
    }

    /// The smallest rectangle around both; an empty one still counts as a place.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        // For example, an empty rectangle at the origin united with {10, 10, 5, 5} gives {0, 0,
        // 15, 15}.
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    // (a, b) is where a unit step along x leads, (c, d) a unit step along y. The defaults leave
    // every point in place.
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the mapped one.
    [[nodiscard]] constexpr Rect apply(const Rect& r) const {
        const Point origin = apply(Point{r.x, r.y});
        const Point across{a * r.width, b * r.width};
        const Point down{c * r.height, d * r.height};
        // The four corners are the origin plus neither, either or both of the side vectors, so the
        // extremes are sums of their negative or positive parts. A quarter turn (a 0, b 1, c -1, d
        // 0) of {0, 0, 4, 2} has sides (0, 4) and (-2, 0) and gives {-2, 0, 2, 4}.
        return Rect::fromEdges(origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                               origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                               origin.x + std::max(across.x, 0.0) + std::max(down.x, 0.0),
                               origin.y + std::max(across.y, 0.0) + std::max(down.y, 0.0));
    }

    /// This map followed by `next`.
    [[nodiscard]] constexpr Matrix then(const Matrix& next) const {
        // Order matters: doubling and then moving by 10 takes x = 1 to 12, while moving first
        // takes it to 22.
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                next.a * tx + next.c * ty + next.tx,
                next.b * tx + next.d * ty + next.ty};
    }

    [[nodiscard]] constexpr bool isInvertible() const { return a * d != b * c; }

    /// The way back; a map that flattens the plane has none and gives the map onto the origin.
    [[nodiscard]] constexpr Matrix inverse() const {
        if (!isInvertible()) {
            return {0, 0, 0, 0, 0, 0};
        }
        const double det = a * d - b * c;
        // For a doubling with tx 10, det is 4, the new a is 0.5 and the new tx is -20 / 4 = -5, so
        // 12 goes back to 1.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace pelmora
