/*
 * Turns objects into vertices, four to a quad, and into draw calls that each cover a stretch of
 * consecutive quads. draw() merges an object's transform, alpha and filter into the state around
 * it, lets the object render itself, and then restores the state. Only the last call is ever
 * extended, which keeps the painting order.
 */
#include "display/Painter.h"

#include "base/Diagnostics.h"
#include "display/ColorMatrixFilter.h"
#include "display/Texture.h"

#include <cmath>

namespace pelmora {

namespace {

std::array<std::uint8_t, 4> premultiplied(Color color, double alpha) {
    // Alpha must lie within 0 to 1 for the result to fit a byte. White at 0.5 becomes 128 in all
    // four parts.
    const auto part = [alpha](int value) { return static_cast<std::uint8_t>(std::lround(value * alpha)); };
    return {part(redOf(color)), part(greenOf(color)), part(blueOf(color)), part(255)};
}

} // namespace

Painter::Painter(DrawList& list, double width, double height) : _list(list), _surface{0, 0, width, height} {
    _list.vertices.clear();
    _list.calls.clear();
    _state.view = _surface;
}

void Painter::draw(const DisplayObject& object) {
    if (!object.visible() || object.alpha() == 0) {
        return;
    }
    const State outer = _state;
    _state.matrix = object.matrix().then(outer.matrix);
    _state.alpha *= object.alpha();
    // Lives until render() returns, because the state points to its matrix rather than holding a
    // copy.
    std::optional<ColorMatrixFilter> filter;
    if (object.filter() != nullptr) {
        filter = *object.filter();
        _state.filter = &(outer.filter != nullptr ? filter->concat(*outer.filter) : *filter).matrix();
    }
    object.render(*this);
    // Also ends any clipping that the object set with clipTo() while it rendered.
    _state = outer;
}

void Painter::drawQuads(const Texture* texture, std::span<const MeshQuad> quads) {
    static const std::shared_ptr<Picture> none;
    if (texture != nullptr && !texture->picture()) {
        noteProblem("a disposed texture is on the stage");
        return;
    }
    DrawCall* call = nullptr;
    for (const MeshQuad& quad : quads) {
        const Matrix shape = quad.shape.then(_state.matrix);
        const double alpha = std::min(quad.alpha * _state.alpha, 1.0);
        // Written this way round, the test drops a NaN alpha as well.
        if (!(alpha > 0) || !isInView(shape.apply(Rect{0, 0, 1, 1}))) {
            continue;
        }
        // Waits for the first quad in view, so that a mesh wholly off the screen opens no call.
        if (call == nullptr) {
            call = &callFor(texture != nullptr ? texture->picture() : none);
        }
        ++call->quadCount;
        // With no width or height, this gives all four corners the same SOLID mark.
        const Rect uv = quad.uv.value_or(Rect{Vertex::SOLID, 0, 0, 0});
        const auto color = premultiplied(quad.color, alpha);
        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
            const Point place = shape.apply(corner);
            _list.vertices.push_back({static_cast<float>(place.x),
                                      static_cast<float>(place.y),
                                      static_cast<float>(uv.x + corner.x * uv.width),
                                      static_cast<float>(uv.y + corner.y * uv.height),
                                      color,
                                      {quad.offset.red, quad.offset.green, quad.offset.blue, 0}});
        }
    }
}

void Painter::clipTo(const Rect& local) {
    // The view can only shrink here. Under a rotation it is cut to the box around the turned
    // rectangle.
    _state.view = _state.view.intersection(_state.matrix.apply(local));
}

bool Painter::isOnScreen(const Rect& local) const {
    return isInView(_state.matrix.apply(local));
}

bool Painter::isInView(const Rect& global) const {
    const Rect shown = global.intersection(_state.view);
    return shown.width > 0 && shown.height > 0;
}

DrawCall& Painter::callFor(const std::shared_ptr<Picture>& picture) {
    const auto clip = _state.view == _surface ? std::nullopt : std::optional(_state.view);
    if (_isCallOpen) {
        DrawCall& last = _list.calls.back();
        const bool isSameFilter = _state.filter != nullptr ? last.filter == *_state.filter : !last.filter;
        // Solid quads fit any picture, so a solid call adopts the first one that joins it: solid,
        // A, solid is one call, and a following B opens another.
        if (isSameFilter && last.clip == clip && (!picture || !last.picture || last.picture == picture)) {
            if (!last.picture) {
                last.picture = picture;
            }
            return last;
        }
    }
    _isCallOpen = true;
    const auto filter = _state.filter != nullptr ? std::optional(*_state.filter) : std::nullopt;
    // The call starts at the next quad to be written: after 12 vertices that is quad 3.
    return _list.calls.emplace_back(DrawCall{picture, clip, filter, _list.vertices.size() / 4, 0});
}

} // namespace pelmora
