/*
 * Builds one 4 by 5 colour matrix, a row for each resulting channel, with four factors and an
 * added offset. Each adjustment is folded into it, so a chain of them costs a single matrix.
 */
#include "display/ColorMatrixFilter.h"

namespace pelmora {

namespace {

constexpr std::size_t COLUMNS = 5;
constexpr std::size_t OFFSET = 4;
constexpr std::array<double, 3> LUMINANCE{0.299, 0.587, 0.114};

} // namespace

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double amount) {
    for (std::size_t row = 0; row < 3; ++row) {
        _matrix[row * COLUMNS + OFFSET] += static_cast<float>(amount);
    }
    return *this;
}

ColorMatrixFilter& ColorMatrixFilter::tint(Color color, double amount) {
    const std::array<int, 3> parts{redOf(color), greenOf(color), blueOf(color)};
    ColorMatrix next = ColorMatrixFilter().matrix();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            float& factor = next[row * COLUMNS + column];
            // Blends from identity to luminance. For pure red at amount 1, the red row becomes
            // 0.299, 0.587, 0.114 and the green and blue rows become 0.
            factor = static_cast<float>(factor * (1 - amount) + amount * parts[row] / 255 * LUMINANCE[column]);
        }
    }
    return concat(next);
}

ColorMatrixFilter& ColorMatrixFilter::concat(const ColorMatrix& next) {
    ColorMatrix product{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < COLUMNS; ++column) {
            for (std::size_t i = 0; i < 4; ++i) {
                product[row * COLUMNS + column] += next[row * COLUMNS + i] * _matrix[i * COLUMNS + column];
            }
        }
        // The fifth column acts on a constant 1, so the later matrix's offset is added unscaled.
        product[row * COLUMNS + OFFSET] += next[row * COLUMNS + OFFSET];
    }
    _matrix = product;
    return *this;
}

} // namespace pelmora
