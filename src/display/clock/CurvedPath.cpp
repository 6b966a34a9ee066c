/*
 * Joins neighbouring points with cubic Bézier legs and cuts these into short straight strides,
 * noting the length travelled up to each sample. A place is then looked up by length and not by
 * curve parameter, which is what makes the speed even.
 */
#include "display/clock/CurvedPath.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr int SAMPLES_PER_LEG = 16;

Point bezier(Point from, Point out, Point in, Point to, double t) {
    const double s = 1 - t;
    return from * (s * s * s) + out * (3 * s * s * t) + in * (3 * s * t * t) + to * (t * t * t);
}

} // namespace

// An empty list throws here, through at().
CurvedPath::CurvedPath(const std::vector<Point>& points, double curviness) : _samples{{points.at(0), 0}} {
    const std::size_t last = points.size() - 1;
    // The curve passes an inner point parallel to the line between that point's neighbours.
    const auto handleAt = [&](std::size_t i) {
        // The two ends have no handle. With neighbours 60 apart and a curviness of 1 the handle is
        // 10 long; with 0 it vanishes and the legs are straight.
        return i == 0 || i == last ? Point{} : (points[i + 1] - points[i - 1]) * (curviness / 6);
    };
    for (std::size_t i = 0; i < last; ++i) {
        for (int step = 1; step <= SAMPLES_PER_LEG; ++step) {
            const Point place = bezier(points[i], points[i] + handleAt(i), points[i + 1] - handleAt(i + 1),
                                       points[i + 1], static_cast<double>(step) / SAMPLES_PER_LEG);
            const Point stride = place - _samples.back().place;
            _samples.push_back({place, _samples.back().distance + std::hypot(stride.x, stride.y)});
        }
    }
}

Point CurvedPath::at(double ratio) const {
    const double distance = std::max(ratio, 0.0) * _samples.back().distance;
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    // A ratio of 1 or more finds no sample farther on and stays at the end, as does a path without
    // length.
    if (next == _samples.end() || next == _samples.begin()) {
        return _samples.back().place;
    }
    const Sample& previous = *(next - 1);
    // The next sample lies strictly farther than the previous one, so the divisor is not zero even
    // where points repeat. Between samples at 10 and 30, a distance of 15 lies a quarter of the
    // way.
    return previous.place +
           (next->place - previous.place) * ((distance - previous.distance) / (next->distance - previous.distance));
}

} // namespace pelmora
