#pragma once

#include "display/Mesh.h"

#include <vector>

namespace pelmora {

/// A rectangle in one colour.
class Quad : public Mesh {
public:
    Quad(double width, double height, Color color = WHITE);

    [[nodiscard]] Color color() const override { return _quad.color; }
    void setColor(Color color) override { _quad.color = color; }
    void setColorOffset(ColorOffset offset) { _quad.offset = offset; }

    [[nodiscard]] std::span<const MeshQuad> quads() const override { return {&_quad, 1}; }
    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override { return _quad.boundsUnder(toTarget); }

protected:
    MeshQuad _quad;
};

/// A rectangle showing a texture. Without one it has no size and draws nothing.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture = nullptr);

    /// Keeps the image's size; `readjustSize()` takes the new texture's.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    /// Nine-slice: scaling stretches only this part of the texture, and the parts around it keep their thickness.
    void setScale9Grid(std::optional<Rect> grid) { _grid = grid; }

    [[nodiscard]] std::span<const MeshQuad> quads() const override;

private:
    std::optional<Rect> _grid;
    mutable std::vector<MeshQuad> _slices;
};

} // namespace pelmora
