#pragma once

#include "base/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

/// A picture that the host can draw from. Where its pixels lie is the host's business.
class Picture {
public:
    virtual ~Picture() = default;

    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
};

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Rows of red, green, blue and alpha: four factors and an offset (0 to 1) each, applied to unpremultiplied colours.
using ColorMatrix = std::array<float, 20>;

/// A pixel is texel × `color` + `offset` × its alpha; texels and `color` are premultiplied.
struct Vertex {
    /// A `u` that stands for plain white, so that solid quads join any batch.
    static constexpr float SOLID = -1;

    float x = 0; ///< In surface pixels, from the top left.
    float y = 0;
    float u = SOLID;
    float v = 0;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::array<std::int16_t, 4> offset{}; ///< -255 to 255; the fourth is unused.

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// A run of quads that share all drawing state.
struct DrawCall {
    std::shared_ptr<Picture> picture; ///< None when all its quads are solid.
    std::optional<Rect> clip;
    std::optional<ColorMatrix> filter;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;

    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

/// One frame, ready to draw. Each quad is four vertices: top left, top right, bottom left, bottom right.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<DrawCall> calls;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

/// The surface that the game draws on, and the pictures that it draws from.
class Graphics {
public:
    using PictureHandler = std::function<void(std::shared_ptr<Picture>)>;

    virtual ~Graphics() = default;

    /// In pixels, fixed for the run: a window of another size scales the picture.
    [[nodiscard]] virtual int surfaceWidth() const = 0;
    [[nodiscard]] virtual int surfaceHeight() const = 0;

    /// Decodes PNG or JPEG at once. Gives nothing for other bytes or an absurd size.
    virtual std::shared_ptr<Picture> decodePicture(std::string bytes) = 0;

    /// The same without holding up a frame; the handler is called between frames.
    virtual void decodePictureLater(std::string bytes, PictureHandler onDecoded) = 0;

    virtual std::shared_ptr<Picture> createPicture(Bitmap bitmap) = 0;
};

} // namespace pelmora
