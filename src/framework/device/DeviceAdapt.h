#pragma once

#include "base/Geometry.h"

namespace pelmora {

/// Turns design pixels (a screen 1536 wide) into the stage units of the asset set chosen at start.
///
/// Every operation throws while the factor is unset, so a size that depends on it is a function, never a static.
class DeviceAdapt {
public:
    [[nodiscard]] static int scaleFactor() {
        if (_scaleFactor == 0) {
            failUnset();
        }
        return _scaleFactor;
    }

    /// 0 makes it unset again.
    static void setScaleFactor(int factor) { _scaleFactor = factor; }
    static void setMainScaleFactor(int factor) { setScaleFactor(factor); }

    /// Stage units per design pixel.
    [[nodiscard]] static double multiply() {
        const int factor = scaleFactor();
        return factor == 1 || factor == 2 ? factor / 4.0 : 1;
    }

    [[nodiscard]] static double adaptSize(double size) { return size * multiply(); }
    [[nodiscard]] static Point adaptSize(Point point) { return point * multiply(); }
    [[nodiscard]] static double deAdaptsize(double size) { return size / multiply(); }

    /// Moves a position laid out for a 3:4 screen to the same place on a stage of the given height.
    [[nodiscard]] static double adaptY(double y, int height) { return y * height / (REFERENCE_HEIGHT * scaleFactor()); }
    [[nodiscard]] static double adaptX(double x, int width) { return adaptY(x, width); }

private:
    static constexpr double REFERENCE_HEIGHT = 512;

    [[noreturn]] static void failUnset();

    static inline int _scaleFactor = 0;
};

/// Short for `DeviceAdapt::adaptSize`, which every layout number goes through.
[[nodiscard]] inline double adaptSize(double size) {
    return DeviceAdapt::adaptSize(size);
}

[[nodiscard]] inline Point adaptSize(Point point) {
    return DeviceAdapt::adaptSize(point);
}

} // namespace pelmora
