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
/// frame before and in this one. The damage is gathered into boxes of whole pixels around those quads and given as a
/// few rectangles.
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

    /// Whole pixels of the surface, from the top left; the right and bottom edges excluded.
    struct Box {
        int left;
        int top;
        int right;
        int bottom;

        [[nodiscard]] std::int64_t area() const { return std::int64_t{right - left} * (bottom - top); }
        [[nodiscard]] Box joined(const Box& other) const;
        /// What joining the two adds to the area that they cover apart; no more than nothing when they overlap much.
        [[nodiscard]] std::int64_t costOfJoining(const Box& other) const;
    };

private:
    /// The quads of a frame by their hashes, made when the frame is first compared out of order.
    struct Index {
        /// Each quad's hash and place in the order of drawing, sorted.
        std::vector<std::pair<std::uint64_t, std::size_t>> places;
        std::vector<std::uint64_t> callHashes;
    };

    class Pairing;

    void damage(const DrawList& frame, QuadRef quad);

    const SurfaceSize _surface;
    std::vector<Box> _boxes;
    std::int64_t _boxesArea = 0;
    std::size_t _changes = 0; ///< Quads without a twin in the last comparison.
    bool _isWhole = true;
    std::optional<DrawList> _last;
    std::vector<QuadRef> _lastOrder;
    Index _lastIndex; ///< Empty until needed.
};

} // namespace pelmora
