#pragma once

#include "display/Color.h"
#include "platform/Graphics.h"

namespace pelmora {

/// Recolours a whole subtree. Adjustments apply in the order they are made.
class ColorMatrixFilter {
public:
    /// From -1 (black) to 1 (white).
    ColorMatrixFilter& adjustBrightness(double amount);

    /// Blends toward the picture's own luminance in the given colour; an amount of 1 leaves no other hue.
    ColorMatrixFilter& tint(Color color, double amount = 1);

    ColorMatrixFilter& concat(const ColorMatrix& next);

    [[nodiscard]] const ColorMatrix& matrix() const { return _matrix; }

private:
    ColorMatrix _matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

} // namespace pelmora
