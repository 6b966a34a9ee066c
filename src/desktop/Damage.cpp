#include "desktop/Damage.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace pelmora {

namespace {

constexpr int TILES_ACROSS = 16;
/// Damage over more of the surface than this share is drawn whole.
constexpr double MOST_OF_THE_SURFACE = 0.6;
constexpr std::size_t MOST_REGIONS = 16;
/// Each region draws again every call that reaches it: a frame of many quads is drawn in fewer regions.
constexpr std::size_t QUADS_OVER_ALL_REGIONS = 2000;
/// Beyond this many rectangles the damage is scattered all over: the whole surface is drawn.
constexpr std::size_t MOST_RECTANGLES_TO_MERGE = 64;
/// Room around a quad for the rounding of its vertices on the way to the screen, in surface pixels.
constexpr double MARGIN = 1;
/// Covers any surface.
constexpr double FAR = 1e9;

bool isSameState(const DrawCall& a, const DrawCall& b) {
    return a.picture == b.picture && a.clip == b.clip && a.filter == b.filter;
}

const Vertex* verticesOf(const DrawList& frame, Damage::QuadRef quad) {
    return &frame.vertices[std::size_t{quad.quad} * 4];
}

std::vector<Damage::QuadRef> orderOf(const DrawList& frame) {
    std::vector<Damage::QuadRef> order;
    for (std::uint32_t call = 0; call < frame.calls.size(); ++call) {
        const DrawCall& run = frame.calls[call];
        for (std::size_t quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
            order.push_back({call, static_cast<std::uint32_t>(quad)});
        }
    }
    return order;
}

std::uint64_t mix(std::uint64_t hash, const void* bytes, std::size_t size) {
    constexpr std::uint64_t PRIME = 0x100000001B3;
    for (std::size_t at = 0; at < size; ++at) {
        hash = (hash ^ static_cast<const std::uint8_t*>(bytes)[at]) * PRIME;
    }
    return hash;
}

} // namespace

Rect boundsOfQuad(const DrawList& frame, const DrawCall& call, std::size_t quad) {
    double left = FAR;
    double top = FAR;
    double right = -FAR;
    double bottom = -FAR;
    for (std::size_t corner = quad * 4; corner < quad * 4 + 4; ++corner) {
        const Vertex& vertex = frame.vertices[corner];
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) {
            return {-FAR, -FAR, 2 * FAR, 2 * FAR};
        }
        left = std::min(left, double{vertex.x});
        top = std::min(top, double{vertex.y});
        right = std::max(right, double{vertex.x});
        bottom = std::max(bottom, double{vertex.y});
    }
    const Rect bounds = Rect::fromEdges(left, top, right, bottom);
    return call.clip ? bounds.intersection(*call.clip) : bounds;
}

/// Pairs the quads of two frames in order. Where two differ, a quad that changed in place is the common case; else the
/// nearer of the next twins, found through an index of both frames made only then, tells what was added or removed.
class Damage::Pairing {
public:
    Pairing(const DrawList& before, const std::vector<QuadRef>& beforeOrder, const DrawList& frame,
            const std::vector<QuadRef>& order)
        : _sides{{{before, beforeOrder}, {frame, order}}} {}

    /// Calls `onUnpaired(frame, quad)` for each quad of either frame that has no twin, as long as it answers true.
    void run(const std::function<bool(const DrawList&, QuadRef)>& onUnpaired) {
        Side& before = _sides[0];
        Side& after = _sides[1];
        std::size_t i = 0;
        std::size_t j = 0;
        bool goesOn = true;
        const auto drop = [&](Side& side, std::size_t& at, std::size_t end) {
            for (; goesOn && at < end; ++at) {
                goesOn = onUnpaired(side.frame, side.order[at]);
            }
        };
        while (goesOn && i < before.order.size() && j < after.order.size()) {
            if (areTwins(i, j)) {
                ++i;
                ++j;
                continue;
            }
            const bool isChangedInPlace =
                i + 1 < before.order.size() && j + 1 < after.order.size() && areTwins(i + 1, j + 1);
            const std::optional<std::size_t> removedUntil =
                isChangedInPlace ? std::nullopt : nextTwin(before, i, after, j);
            const std::optional<std::size_t> addedUntil =
                isChangedInPlace ? std::nullopt : nextTwin(after, j, before, i);
            if (removedUntil && (!addedUntil || *removedUntil - i <= *addedUntil - j)) {
                drop(before, i, *removedUntil);
            } else if (addedUntil) {
                drop(after, j, *addedUntil);
            } else {
                drop(before, i, i + 1);
                drop(after, j, j + 1);
            }
        }
        drop(before, i, before.order.size());
        drop(after, j, after.order.size());
    }

private:
    struct Side {
        const DrawList& frame;
        const std::vector<QuadRef>& order;
        /// Each quad's hash and place in `order`, sorted; made on first need.
        std::vector<std::pair<std::uint64_t, std::size_t>> index;
        std::vector<std::uint64_t> callHashes;
    };

    [[nodiscard]] bool areTwins(std::size_t i, std::size_t j) const { return isTwin(_sides[0], i, _sides[1], j); }

    static bool isTwin(const Side& a, std::size_t i, const Side& b, std::size_t j) {
        const QuadRef one = a.order[i];
        const QuadRef other = b.order[j];
        return isSameState(a.frame.calls[one.call], b.frame.calls[other.call]) &&
               std::equal(verticesOf(a.frame, one), verticesOf(a.frame, one) + 4, verticesOf(b.frame, other));
    }

    /// The first place from `from` on in `side` whose quad is the twin of the quad at `at` of `other`.
    static std::optional<std::size_t> nextTwin(Side& side, std::size_t from, Side& other, std::size_t at) {
        buildIndex(side);
        buildIndex(other);
        const std::uint64_t hash = hashOf(other, at);
        for (auto place = std::ranges::lower_bound(side.index, std::pair{hash, from});
             place != side.index.end() && place->first == hash; ++place) {
            if (isTwin(side, place->second, other, at)) {
                return place->second;
            }
        }
        return std::nullopt;
    }

    static void buildIndex(Side& side) {
        if (!side.callHashes.empty() || side.frame.calls.empty()) {
            return;
        }
        for (const DrawCall& call : side.frame.calls) {
            const Picture* picture = call.picture.get();
            std::uint64_t hash = mix(0xCBF29CE484222325, static_cast<const void*>(&picture), sizeof picture);
            hash = call.clip ? mix(hash, &*call.clip, sizeof *call.clip) : hash;
            side.callHashes.push_back(call.filter ? mix(hash, call.filter->data(), sizeof *call.filter) : hash);
        }
        side.index.reserve(side.order.size());
        for (std::size_t place = 0; place < side.order.size(); ++place) {
            side.index.emplace_back(hashOf(side, place), place);
        }
        std::ranges::sort(side.index);
    }

    static std::uint64_t hashOf(const Side& side, std::size_t place) {
        const QuadRef quad = side.order[place];
        return mix(side.callHashes[quad.call], verticesOf(side.frame, quad), 4 * sizeof(Vertex));
    }

    std::array<Side, 2> _sides;
};

Damage::Damage(SurfaceSize surface)
    : _surface(surface),
      _tileSide(std::max(1.0, std::ceil(1.0 * surface.width / TILES_ACROSS))),
      _columns(std::max(1, toInt(std::ceil(surface.width / _tileSide)))),
      _rows(std::max(1, toInt(std::ceil(surface.height / _tileSide)))),
      _tiles(static_cast<std::size_t>(_columns * _rows)) {}

void Damage::add(const DrawList& frame) {
    _tiles.assign(_tiles.size(), false);
    _damagedTiles = 0;
    std::vector<QuadRef> order = orderOf(frame);
    _isWhole = !_last;
    if (_last) {
        Pairing(*_last, _lastOrder, frame, order).run([this](const DrawList& of, QuadRef quad) {
            damage(of, quad);
            return !_isWhole;
        });
    }
    _last = frame;
    _lastOrder = std::move(order);
}

void Damage::forget() {
    _last.reset();
    _isWhole = true;
}

void Damage::damage(const DrawList& frame, QuadRef quad) {
    const Rect bounds = boundsOfQuad(frame, frame.calls[quad.call], quad.quad);
    if (bounds.isEmpty()) {
        return;
    }
    const Rect onSurface =
        Rect::fromEdges(bounds.x - MARGIN, bounds.y - MARGIN, bounds.right() + MARGIN, bounds.bottom() + MARGIN)
            .intersection({0, 0, 1.0 * _surface.width, 1.0 * _surface.height});
    if (onSurface.isEmpty()) {
        return;
    }
    const int left = std::clamp(toInt(onSurface.x / _tileSide), 0, _columns - 1);
    const int top = std::clamp(toInt(onSurface.y / _tileSide), 0, _rows - 1);
    const int right = std::clamp(toInt(std::ceil(onSurface.right() / _tileSide)), left + 1, _columns);
    const int bottom = std::clamp(toInt(std::ceil(onSurface.bottom() / _tileSide)), top + 1, _rows);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            auto tile = _tiles[static_cast<std::size_t>(row * _columns + column)];
            _damagedTiles += tile ? 0 : 1;
            tile = true;
        }
    }
    // The rest of the frame need not be compared.
    _isWhole = _damagedTiles > MOST_OF_THE_SURFACE * static_cast<double>(_tiles.size());
}

std::vector<Damage::TileRect> Damage::tileRects() const {
    // Runs of tiles in each row, each joined to the one of the same columns right above it.
    std::vector<TileRect> rects;
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns;) {
            if (!_tiles[static_cast<std::size_t>(row * _columns + column)]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < _columns && _tiles[static_cast<std::size_t>(row * _columns + column)]) {
                ++column;
            }
            const auto above = std::ranges::find_if(rects, [&](const TileRect& rect) {
                return rect.bottom == row && rect.left == left && rect.right == column;
            });
            if (above != rects.end()) {
                above->bottom = row + 1;
            } else {
                rects.push_back({left, row, column, row + 1});
            }
        }
    }
    return rects;
}

std::optional<std::vector<Rect>> Damage::regions() const {
    if (_isWhole) {
        return std::nullopt;
    }
    std::vector<TileRect> rects = tileRects();
    if (rects.size() > MOST_RECTANGLES_TO_MERGE) {
        return std::nullopt;
    }
    // The two rectangles that cost the least area to join are joined, until only a few are left.
    const auto joined = [](const TileRect& a, const TileRect& b) {
        return TileRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                        std::max(a.bottom, b.bottom)};
    };
    const std::size_t mostRegions =
        std::clamp(QUADS_OVER_ALL_REGIONS / std::max<std::size_t>(_lastOrder.size(), 1), std::size_t{1}, MOST_REGIONS);
    while (rects.size() > mostRegions) {
        std::size_t first = 0;
        std::size_t second = 1;
        int leastCost = std::numeric_limits<int>::max();
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const int cost = joined(rects[a], rects[b]).area() - rects[a].area() - rects[b].area();
                if (cost < leastCost) {
                    leastCost = cost;
                    first = a;
                    second = b;
                }
            }
        }
        rects[first] = joined(rects[first], rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    }
    int area = 0;
    for (const TileRect& rect : rects) {
        area += rect.area();
    }
    if (area > MOST_OF_THE_SURFACE * _columns * _rows) {
        return std::nullopt;
    }
    std::vector<Rect> regions;
    const Rect surface{0, 0, 1.0 * _surface.width, 1.0 * _surface.height};
    for (const TileRect& rect : rects) {
        regions.push_back(Rect::fromEdges(rect.left * _tileSide, rect.top * _tileSide, rect.right * _tileSide,
                                          rect.bottom * _tileSide)
                              .intersection(surface));
    }
    return regions;
}

} // namespace pelmora
