#pragma once

#include "display/Mesh.h"
#include "platform/Graphics.h"

namespace pelmora {

/// Turns a display tree into a draw list, with as few draw calls as the order allows.
class Painter {
public:
    /// Empties the list and fills it for a surface of the given size.
    Painter(DrawList& list, double width, double height);

    void draw(const DisplayObject& object);

    // For the `render` of the object being drawn, in its local coordinates.
    void drawQuads(const Texture* texture, std::span<const MeshQuad> quads);
    void clipTo(const Rect& local);
    [[nodiscard]] bool isOnScreen(const Rect& local) const;
    void finishDrawCall() { _isCallOpen = false; }

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        Rect view;
        const ColorMatrix* filter = nullptr;
    };

    [[nodiscard]] bool isInView(const Rect& global) const;
    DrawCall& callFor(const std::shared_ptr<Picture>& picture);

    DrawList& _list;
    const Rect _surface;
    State _state;
    bool _isCallOpen = false;
};

} // namespace pelmora
