#pragma once

#include <algorithm>
#include <cstdint>

namespace pelmora {

/// 0xRRGGBB. As a tint, white leaves a picture as it is.
using Color = std::uint32_t;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;

/// Each part is clamped to 0 to 255.
constexpr Color rgb(int red, int green, int blue) {
    const auto part = [](int value) { return static_cast<Color>(std::clamp(value, 0, 255)); };
    return part(red) << 16U | part(green) << 8U | part(blue);
}

constexpr int redOf(Color color) {
    return static_cast<int>(color >> 16U & 0xFFU);
}

constexpr int greenOf(Color color) {
    return static_cast<int>(color >> 8U & 0xFFU);
}

constexpr int blueOf(Color color) {
    return static_cast<int>(color & 0xFFU);
}

/// Added to a mesh's colours after its tint, -255 to 255 each.
struct ColorOffset {
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
};

} // namespace pelmora
