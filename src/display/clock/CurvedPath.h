#pragma once

#include "base/Geometry.h"

#include <vector>

namespace pelmora {

/// A smooth curve through points, travelled at an even speed.
class CurvedPath {
public:
    /// A curviness of 0 gives straight lines, 1 a natural curve, and more a wider swing. Needs two points or more.
    CurvedPath(const std::vector<Point>& points, double curviness);

    /// The place after a share, 0 to 1, of the curve's length.
    [[nodiscard]] Point at(double ratio) const;

private:
    struct Sample {
        Point place;
        double distance;
    };

    std::vector<Sample> _samples;
};

} // namespace pelmora
