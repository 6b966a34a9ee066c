#pragma once

#include "display/Color.h"
#include "display/DisplayObject.h"

#include <array>
#include <span>

namespace pelmora {

class Texture;

/// What everything is drawn from: a parallelogram with a piece of a picture on it.
struct MeshQuad {
    Matrix shape;           ///< Maps the unit square to the quad.
    std::optional<Rect> uv; ///< None for a solid quad.
    Color color = WHITE;
    ColorOffset offset;
    double alpha = 1;

    static MeshQuad upright(const Rect& box, std::optional<Rect> uv, Color color) {
        return {{box.width, 0, 0, box.height, box.x, box.y}, uv, color};
    }

    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const {
        return shape.then(toTarget).apply(Rect{0, 0, 1, 1});
    }
};

/// A display object made of quads that draw from one picture.
class Mesh : public DisplayObject {
public:
    /// Null for a solid mesh.
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }

    /// The tint, or a solid mesh's colour.
    [[nodiscard]] virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;

    /// In local coordinates; valid until the mesh next changes.
    [[nodiscard]] virtual std::span<const MeshQuad> quads() const = 0;

    void render(Painter& painter) const override;

protected:
    std::shared_ptr<Texture> _texture;
};

} // namespace pelmora
