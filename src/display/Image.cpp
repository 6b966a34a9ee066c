/*
 * Supplies the quads of solid and textured rectangles. An image's unscaled size lives in its
 * quad's shape, apart from the texture's, so a new texture changes only the uv until
 * readjustSize() is called. With a grid, quads() rebuilds nine slices from the current scale on
 * each call, into one buffer that the next call overwrites.
 */
#include "display/Image.h"

#include "display/Texture.h"

#include <cmath>

namespace pelmora {

namespace {

/// The four edges of three slices along one axis, in the texture and in the image's own coordinates.
struct SliceEdges {
    std::array<double, 4> source;
    std::array<double, 4> shown;
};

SliceEdges sliceEdges(double textureSize, double gridStart, double gridEnd, double size, double scale) {
    const double borders = gridStart + textureSize - gridEnd;
    // The borders undo the scale, unless that would make them meet.
    const double shrink = borders > 0 ? std::min(1 / std::abs(scale), size / borders) : 0;
    // A texture of 30 with a grid from 10 to 20, shown at size 30 and scale 3, shrinks its borders
    // by 1/3: the edges 0, 3.3, 26.7 and 30 land at 0, 10, 80 and 90 once scaled. At scale 0.5 the
    // factor stops at 1.5, and the middle slice closes up.
    return {{0, gridStart, gridEnd, textureSize},
            {0, gridStart * shrink, size - (textureSize - gridEnd) * shrink, size}};
}

} // namespace

Quad::Quad(double width, double height, Color color)
    : _quad(MeshQuad::upright({0, 0, width, height}, std::nullopt, color)) {}

Image::Image(std::shared_ptr<Texture> texture) : Quad(0, 0) {
    setTexture(std::move(texture));
    readjustSize();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    _quad.uv = _texture ? std::optional(_texture->uvOf({0, 0, _texture->width(), _texture->height()})) : std::nullopt;
}

void Image::readjustSize() {
    _quad.shape.a = _texture ? _texture->width() : 0;
    _quad.shape.d = _texture ? _texture->height() : 0;
}

std::span<const MeshQuad> Image::quads() const {
    if (!_texture) {
        return {};
    }
    if (!_grid) {
        return Quad::quads();
    }
    const SliceEdges xs = sliceEdges(_texture->width(), _grid->x, _grid->right(), _quad.shape.a, scaleX());
    const SliceEdges ys = sliceEdges(_texture->height(), _grid->y, _grid->bottom(), _quad.shape.d, scaleY());
    _slices.clear();
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            const Rect source = Rect::fromEdges(xs.source[j], ys.source[i], xs.source[j + 1], ys.source[i + 1]);
            const Rect shown = Rect::fromEdges(xs.shown[j], ys.shown[i], xs.shown[j + 1], ys.shown[i + 1]);
            _slices.push_back(MeshQuad::upright(shown, _texture->uvOf(source), _quad.color));
            // upright() takes no offset, so each slice needs it copied.
            _slices.back().offset = _quad.offset;
        }
    }
    return _slices;
}

} // namespace pelmora
