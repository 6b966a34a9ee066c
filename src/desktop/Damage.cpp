#include "desktop/Damage.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ranges>

namespace pelmora {

namespace {

/// Damage over more of the surface than this share is drawn whole.
constexpr double MOST_OF_THE_SURFACE = 0.6;
constexpr std::size_t MOST_REGIONS = 16;
/// Each region draws again every call that reaches it: a frame of many quads is drawn in fewer regions.
constexpr std::size_t QUADS_OVER_ALL_REGIONS = 2000;
/// A frame with more quads than this without a twin, counted in both frames, is drawn whole: comparing on would cost
/// more than it saves.
constexpr std::size_t MOST_CHANGES = 256;
/// Boxes kept apart while a frame is compared; one more is joined to the box that it costs the least to join.
constexpr std::size_t MOST_BOXES = 64;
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

/// Hashes word by word, with what is left over byte by byte.
std::uint64_t mix(std::uint64_t hash, const void* bytes, std::size_t size) {
    constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;
    const auto* at = static_cast<const std::uint8_t*>(bytes);
    for (; size >= sizeof(std::uint64_t); at += sizeof(std::uint64_t), size -= sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        hash = (hash ^ word) * MULTIPLIER;
        hash ^= hash >> 32U;
    }
    for (; size > 0; ++at, --size) {
        hash = (hash ^ *at) * MULTIPLIER;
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

/// Pairs the quads of two frames in order. Where two differ, one quad added, removed or changed in place is the common
/// case; else the nearer of the next twins, found through an index of both frames made only then, tells what was added
/// or removed.
class Damage::Pairing {
public:
    Pairing(const DrawList& before, const std::vector<QuadRef>& beforeOrder, Index& beforeIndex, const DrawList& frame,
            const std::vector<QuadRef>& order, Index& index)
        : _sides{{{before, beforeOrder, beforeIndex}, {frame, order, index}}} {}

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
        const auto hasTwins = [&](std::size_t nextI, std::size_t nextJ) {
            return nextI < before.order.size() && nextJ < after.order.size() && areTwins(nextI, nextJ);
        };
        if (before.order.size() == after.order.size()) {
            // As many quads as before: each is paired with the one in its place, until one seems to have been added or
            // removed.
            for (; goesOn && i < before.order.size() && !hasTwins(i + 1, i) && !hasTwins(i, i + 1); ++i) {
                if (!areTwins(i, i)) {
                    goesOn = onUnpaired(before.frame, before.order[i]) && onUnpaired(after.frame, after.order[i]);
                }
            }
            j = i;
        }
        while (goesOn && i < before.order.size() && j < after.order.size()) {
            if (areTwins(i, j)) {
                ++i;
                ++j;
                continue;
            }
            // The common cases first: one quad removed, one added, or one changed in place.
            if (hasTwins(i + 1, j)) {
                drop(before, i, i + 1);
                continue;
            }
            if (hasTwins(i, j + 1)) {
                drop(after, j, j + 1);
                continue;
            }
            const bool isChangedInPlace = isSamePart(i, j) || hasTwins(i + 1, j + 1);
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
        Index& index; ///< Made on first need.
    };

    [[nodiscard]] bool areTwins(std::size_t i, std::size_t j) const { return isTwin(_sides[0], i, _sides[1], j); }

    /// Whether two quads show the same part of the same picture, as one that moved or was recoloured does. Solid quads
    /// show no part of anything.
    [[nodiscard]] bool isSamePart(std::size_t i, std::size_t j) const {
        const Side& a = _sides[0];
        const Side& b = _sides[1];
        const QuadRef one = a.order[i];
        const QuadRef other = b.order[j];
        return isSameState(a.frame.calls[one.call], b.frame.calls[other.call]) &&
               std::equal(
                   verticesOf(a.frame, one), verticesOf(a.frame, one) + 4, verticesOf(b.frame, other),
                   [](const Vertex& x, const Vertex& y) { return x.u != Vertex::SOLID && x.u == y.u && x.v == y.v; });
    }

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
        const auto& places = side.index.places;
        for (auto place = std::ranges::lower_bound(places, std::pair{hash, from});
             place != places.end() && place->first == hash; ++place) {
            if (isTwin(side, place->second, other, at)) {
                return place->second;
            }
        }
        return std::nullopt;
    }

    static void buildIndex(Side& side) {
        std::vector<std::uint64_t>& callHashes = side.index.callHashes;
        if (!callHashes.empty() || side.frame.calls.empty()) {
            return;
        }
        for (const DrawCall& call : side.frame.calls) {
            const Picture* picture = call.picture.get();
            std::uint64_t hash = mix(0xCBF29CE484222325, static_cast<const void*>(&picture), sizeof picture);
            hash = call.clip ? mix(hash, &*call.clip, sizeof *call.clip) : hash;
            callHashes.push_back(call.filter ? mix(hash, call.filter->data(), sizeof *call.filter) : hash);
        }
        auto& places = side.index.places;
        places.reserve(side.order.size());
        for (std::size_t place = 0; place < side.order.size(); ++place) {
            places.emplace_back(hashOf(side, place), place);
        }
        std::ranges::sort(places);
    }

    static std::uint64_t hashOf(const Side& side, std::size_t place) {
        const QuadRef quad = side.order[place];
        return mix(side.index.callHashes[quad.call], verticesOf(side.frame, quad), 4 * sizeof(Vertex));
    }

    std::array<Side, 2> _sides;
};

Damage::Box Damage::Box::joined(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

std::int64_t Damage::Box::costOfJoining(const Box& other) const {
    return joined(other).area() - area() - other.area();
}

Damage::Damage(SurfaceSize surface) : _surface(surface) {}

void Damage::add(const DrawList& frame) {
    _boxes.clear();
    _boxesArea = 0;
    _changes = 0;
    std::vector<QuadRef> order = orderOf(frame);
    Index index;
    _isWhole = !_last;
    if (_last) {
        // The index of this frame, if it is made, serves again when the next frame is compared with it.
        Pairing(*_last, _lastOrder, _lastIndex, frame, order, index).run([this](const DrawList& of, QuadRef quad) {
            damage(of, quad);
            return !_isWhole;
        });
    }
    _last = frame;
    _lastOrder = std::move(order);
    _lastIndex = std::move(index);
}

void Damage::forget() {
    _last.reset();
    _lastIndex = {};
    _isWhole = true;
}

void Damage::damage(const DrawList& frame, QuadRef quad) {
    if (++_changes > MOST_CHANGES) {
        _isWhole = true;
        return;
    }
    const Rect bounds = boundsOfQuad(frame, frame.calls[quad.call], quad.quad);
    if (bounds.isEmpty()) {
        return;
    }
    const auto edge = [](double coordinate, int end) {
        return toInt(std::clamp(coordinate, 0.0, static_cast<double>(end)));
    };
    const Box box{edge(std::floor(bounds.x - MARGIN), _surface.width),
                  edge(std::floor(bounds.y - MARGIN), _surface.height),
                  edge(std::ceil(bounds.right() + MARGIN), _surface.width),
                  edge(std::ceil(bounds.bottom() + MARGIN), _surface.height)};
    if (box.area() <= 0) {
        return;
    }
    // A box that overlaps one already there as much as the two places of a quad that moved a little do joins it; the
    // latest are the likeliest.
    auto target = std::find_if(_boxes.rbegin(), _boxes.rend(), [&](const Box& other) {
        return box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom &&
               box.costOfJoining(other) <= 0;
    });
    if (target == _boxes.rend() && _boxes.size() == MOST_BOXES) {
        target = std::ranges::min_element(std::views::reverse(_boxes), std::less{},
                                          [&](const Box& other) { return box.costOfJoining(other); });
    }
    if (target != _boxes.rend()) {
        _boxesArea -= target->area();
        *target = target->joined(box);
        _boxesArea += target->area();
    } else {
        _boxes.push_back(box);
        _boxesArea += box.area();
    }
    // The rest of the frame need not be compared.
    _isWhole = static_cast<double>(_boxesArea) > MOST_OF_THE_SURFACE * _surface.width * _surface.height;
}

std::optional<std::vector<Rect>> Damage::regions() const {
    if (_isWhole) {
        return std::nullopt;
    }
    // The two boxes that cost the least to join are joined, as long as that costs nothing or too many are left.
    std::vector<Box> boxes = _boxes;
    const std::size_t mostRegions =
        std::clamp(QUADS_OVER_ALL_REGIONS / std::max<std::size_t>(_lastOrder.size(), 1), std::size_t{1}, MOST_REGIONS);
    while (boxes.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        std::int64_t leastCost = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                if (const std::int64_t cost = boxes[a].costOfJoining(boxes[b]); cost < leastCost) {
                    leastCost = cost;
                    first = a;
                    second = b;
                }
            }
        }
        if (leastCost > 0 && boxes.size() <= mostRegions) {
            break;
        }
        boxes[first] = boxes[first].joined(boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    }
    std::int64_t area = 0;
    for (const Box& box : boxes) {
        area += box.area();
    }
    if (static_cast<double>(area) > MOST_OF_THE_SURFACE * _surface.width * _surface.height) {
        return std::nullopt;
    }
    std::vector<Rect> regions;
    for (const Box& box : boxes) {
        regions.push_back(Rect::fromEdges(box.left, box.top, box.right, box.bottom));
    }
    return regions;
}

} // namespace pelmora
