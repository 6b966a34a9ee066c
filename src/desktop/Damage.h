#pragma once

#include "desktop/CommandLine.h"
#include "platform/Graphics.h"

#include <optional>
#include <vector>

namespace pelmora {

/// The rectangle around a quad of a frame, within its clip. Nothing finite fits one that is not: it covers everything.
[[nodiscard]] Rect boundsOfQuad(const DrawList& frame, const DrawCall& call, std::size_t quad);

/// Where a frame differs from the frame before it, so that only that much of the picture is drawn again.
///
/// The quads of the two frames are paired in order. A quad whose twin in the other frame has the same vertices,
/// picture, clip and filter, and keeps its order among the other twins, changes no pixel: what covers a pixel that no
/// other quad touches is then the same, layer for layer. Every quad without a twin damages what it covers, in the
/// frame before and in this one. The damage is noted on a grid of tiles and given as a few rectangles.
class Damage {
public:
    explicit Damage(SurfaceSize surface);

    /// Compares the frame with the one given before. The first frame, and the first after `forget()`, is all damage.
    void add(const DrawList& frame);

    /// The picture that the last frames made is lost, so that the next frame damages everything.
    void forget();

    /// Rectangles in surface pixels around what the last frame changed, none when it changed nothing; nothing at all
    /// when so much changed that drawing the whole picture is cheaper.
    [[nodiscard]] std::optional<std::vector<Rect>> regions() const;

    /// A quad of a frame, in the order of drawing.
    struct QuadRef {
        std::uint32_t call;
        std::uint32_t quad;
    };

private:
    /// Tiles in columns and rows, the end of each range excluded.
    struct TileRect {
        int left;
        int top;
        int right;
        int bottom;

        [[nodiscard]] int area() const { return (right - left) * (bottom - top); }
    };

    class Pairing;

    void damage(const DrawList& frame, QuadRef quad);
    [[nodiscard]] std::vector<TileRect> tileRects() const;

    const SurfaceSize _surface;
    const double _tileSide;
    const int _columns;
    const int _rows;
    std::vector<bool> _tiles;
    std::size_t _damagedTiles = 0;
    bool _isWhole = true;
    std::optional<DrawList> _last;
    std::vector<QuadRef> _lastOrder;
};

} // namespace pelmora
