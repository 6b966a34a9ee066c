/*
 * Checks which parts of a surface must be drawn again when one frame follows another. Tests
 * describe frames as lists of pieces, frameOf turns these into vertices and draw calls, and Damage
 * compares an added frame with the one before it. Its regions are absent when the whole surface
 * must be drawn, an empty list when nothing on it changed, and otherwise the rectangles to redraw.
 * Most tests start from scene, a backdrop with a row of pieces, and probe single points: changed
 * places must be covered and distant ones left out.
 */
#include "desktop/Damage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelmora {
namespace {

constexpr SurfaceSize SURFACE{540, 960};

/// A quad at a place, with the state of its draw call.
struct Piece {
    Rect place;
    std::shared_ptr<Picture> picture;
    std::optional<Rect> clip;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    bool isTextured = false; ///< Shows the whole of its picture, else it is solid.
};

// Matters by its identity alone: two of them count as different pictures although both are one by
// one.
class Pixel : public Picture {
public:
    [[nodiscard]] int width() const override { return 1; }
    [[nodiscard]] int height() const override { return 1; }
};

/// One draw call for each run of pieces that share their state, as the display tree batches them.
DrawList frameOf(const std::vector<Piece>& pieces) {
    DrawList frame;
    for (const Piece& piece : pieces) {
        const Rect& at = piece.place;
        for (const Point corner :
             {Point{at.x, at.y}, {at.right(), at.y}, {at.x, at.bottom()}, {at.right(), at.bottom()}}) {
            const bool isRight = corner.x == at.right();
            const bool isBottom = corner.y == at.bottom();
            frame.vertices.push_back(Vertex{.x = static_cast<float>(corner.x),
                                            .y = static_cast<float>(corner.y),
                                            .u = piece.isTextured ? (isRight ? 1.0F : 0.0F) : Vertex::SOLID,
                                            .v = piece.isTextured && isBottom ? 1.0F : 0.0F,
                                            .color = piece.color});
        }
        // A piece joins the last call only if picture and clip are the same. Colour and place may
        // differ, as they are stored per vertex.
        DrawCall* last = frame.calls.empty() ? nullptr : &frame.calls.back();
        if (last != nullptr && last->picture == piece.picture && last->clip == piece.clip) {
            ++last->quadCount;
        } else {
            // The piece's four vertices are already in the list, so for the third piece 12 / 4 - 1
            // = 2 is the index of its quad.
            frame.calls.push_back({piece.picture, piece.clip, std::nullopt, frame.vertices.size() / 4 - 1, 1});
        }
    }
    return frame;
}

/// A backdrop and a row of small pieces across the middle, each on a picture of its own.
std::vector<Piece> scene() {
    // Made once and shared by all calls, because new pictures each time would make two equal
    // scenes differ.
    static const auto made = [] {
        std::vector<std::shared_ptr<Picture>> each;
        std::generate_n(std::back_inserter(each), 12, [] { return std::make_shared<Pixel>(); });
        return each;
    }();
    std::vector<Piece> pieces{{.place = {0, 0, 540, 960}}};
    for (std::size_t column = 0; column < made.size(); ++column) {
        pieces.push_back({.place = {45.0 * static_cast<double>(column), 450, 40, 40}, .picture = made[column]});
    }
    return pieces;
}

bool covers(const std::vector<Rect>& regions, Point point) {
    return std::ranges::any_of(regions, [&](const Rect& region) { return region.contains(point); });
}

/// The regions after a frame that follows the scene.
std::optional<std::vector<Rect>> regionsAfter(const std::vector<Piece>& next) {
    Damage damage(SURFACE);
    damage.add(frameOf(scene()));
    damage.add(frameOf(next));
    return damage.regions();
}

TEST(DamageTest, TheFirstFrameIsWholeAndAnEqualOneChangesNothing) {
    Damage damage(SURFACE);
    damage.add(frameOf(scene()));
    EXPECT_FALSE(damage.regions());
    damage.add(frameOf(scene()));
    ASSERT_TRUE(damage.regions());
    EXPECT_TRUE(damage.regions()->empty());
    // Drops the frame to compare with, so an equal one counts as the first again.
    damage.forget();
    damage.add(frameOf(scene()));
    EXPECT_FALSE(damage.regions());
}

TEST(DamageTest, EachChangeDamagesWhereThePieceWasAndIsAndNothingFarAway) {
    struct Case {
        const char* change;
        std::function<void(std::vector<Piece>&)> apply;
        std::vector<Point> damaged;
    };
    const std::shared_ptr<Picture> other = std::make_shared<Pixel>();
    // pieces[0] is the backdrop, so pieces[3] is the third of the row, from x = 90 to 130 and y =
    // 450 to 490, with its centre at (110, 470).
    const std::vector<Case> cases{
        {"moved", [](auto& pieces) { pieces[3].place.y = 700; }, {{110, 470}, {110, 720}}},
        {"moved by a fraction", [](auto& pieces) { pieces[3].place.x += 0.01; }, {{110, 470}}},
        {"recoloured",
         [](auto& pieces) {
             pieces[3].color = {255, 0, 0, 255};
         },
         {{110, 470}}},
        {"another picture", [&](auto& pieces) { pieces[3].picture = other; }, {{110, 470}}},
        {"clipped",
         [](auto& pieces) {
             // The point (110, 470) lies outside this clip: the piece vanishes there, so the place
             // must be redrawn.
             pieces[3].clip = Rect{90, 450, 10, 10};
         },
         {{110, 470}}},
        {"added in between",
         [](auto& pieces) {
             // Shifts the later pieces by one in the list, which must not count as a change to
             // them.
             pieces.insert(pieces.begin() + 4, {.place = {100, 100, 30, 30}});
         },
         {{115, 115}}},
        {"removed", [](auto& pieces) { pieces.erase(pieces.begin() + 5); }, {{205, 470}}},
        {"added on top",
         [](auto& pieces) {
             pieces.push_back({.place = {300, 800, 30, 30}});
         },
         {{315, 815}}},
        {"raised above the others",
         [](auto& pieces) { std::rotate(pieces.begin() + 2, pieces.begin() + 3, pieces.end()); },
         {{65, 470}}},
    };
    for (const Case& change : cases) {
        std::vector<Piece> pieces = scene();
        change.apply(pieces);
        const std::optional<std::vector<Rect>> regions = regionsAfter(pieces);
        ASSERT_TRUE(regions) << change.change;
        for (const Point point : change.damaged) {
            EXPECT_TRUE(covers(*regions, point)) << change.change << " at " << point.x << ", " << point.y;
        }
        // (500, 470) lies on the last piece of the row, which no case changes though some shift
        // its index; the other two lie on bare backdrop.
        for (const Point far : {Point{10, 10}, {500, 470}, {270, 930}}) {
            EXPECT_FALSE(covers(*regions, far)) << change.change << " at " << far.x << ", " << far.y;
        }
    }
}

TEST(DamageTest, APieceThatMovesALittleDamagesLittleMoreThanItself) {
    std::vector<Piece> pieces = scene();
    pieces[3].place.x += 0.5;
    const std::optional<std::vector<Rect>> regions = regionsAfter(pieces);
    ASSERT_TRUE(regions);
    // The old and the new place overlap and must come out as one region.
    ASSERT_EQ(regions->size(), 1);
    // The piece is 40 across; a pixel of room on each side for rounding, and the half pixel that it moved.
    EXPECT_LE(regions->front().width, 43);
    EXPECT_LE(regions->front().height, 42);
}

TEST(DamageTest, PiecesAddedInFramesOneAfterAnotherDamageOnlyWhereEachIsNew) {
    std::vector<Piece> pieces = scene();
    Damage damage(SURFACE);
    damage.add(frameOf(pieces));
    for (const Rect place : {Rect{100, 100, 30, 30}, Rect{400, 800, 30, 30}, Rect{100, 700, 30, 30}}) {
        // Each new piece goes in beneath those added before, which shift in the list but not on
        // the surface.
        pieces.insert(pieces.begin() + 4, {.place = place});
        damage.add(frameOf(pieces));
        ASSERT_TRUE(damage.regions());
        EXPECT_TRUE(covers(*damage.regions(), place.center())) << place.x << ", " << place.y;
        // The first piece added is new only in the frame that adds it.
        if (place.y != 100) {
            EXPECT_FALSE(covers(*damage.regions(), {115, 115})) << place.x << ", " << place.y;
        }
        EXPECT_FALSE(covers(*damage.regions(), {500, 470}));
    }
}

TEST(DamageTest, ARowOfLikePiecesDamagesOnlyWhereOneCameOrWentOrMoved) {
    // Twenty pieces that show the same picture, as the tiles of a floor or the sparks of an effect do.
    const auto row = [](int first, int count) {
        static const std::shared_ptr<Picture> spark = std::make_shared<Pixel>();
        std::vector<Piece> pieces{{.place = {0, 0, 540, 960}}};
        for (int index = first; index < first + count; ++index) {
            // The piece with index 10, for example, covers x = 260 to 280. The whole row forms one
            // draw call, as its pieces share the picture.
            pieces.push_back({.place = {10.0 + 25 * index, 450, 20, 20}, .picture = spark, .isTextured = true});
        }
        return pieces;
    };
    struct Case {
        const char* change;
        std::vector<Piece> next;
        Point damaged;
        Point kept;
    };
    std::vector<Piece> moved = row(0, 20);
    moved[11].place.y += 3;
    // In the second case there are twenty pieces before and after, each 25 further right than the
    // one formerly at its position in the list. Matched by position, all would seem to have moved,
    // yet the one at x = 260 must stay undamaged.
    const std::vector<Case> cases{
        {"the first gone", row(1, 19), {20, 460}, {485, 460}},
        {"the first gone and one more at the end", row(1, 20), {510, 460}, {260, 460}},
        {"one in the middle moved", moved, {270, 465}, {35, 460}},
    };
    for (const Case& change : cases) {
        Damage damage(SURFACE);
        damage.add(frameOf(row(0, 20)));
        damage.add(frameOf(change.next));
        ASSERT_TRUE(damage.regions()) << change.change;
        EXPECT_TRUE(covers(*damage.regions(), change.damaged)) << change.change;
        EXPECT_FALSE(covers(*damage.regions(), change.kept)) << change.change;
    }
}

TEST(DamageTest, TwoPiecesThatSwapTheirOrderDamageWhereTheyOverlap) {
    std::vector<Piece> before = scene();
    // Covers x = 20 to 60 and so overlaps the first piece, which ends at 40. After the swap no
    // place differs, only which of the two is on top between 20 and 40.
    before[2].place = {20, 450, 40, 40};
    std::vector<Piece> after = before;
    std::swap(after[1], after[2]);
    Damage damage(SURFACE);
    damage.add(frameOf(before));
    damage.add(frameOf(after));
    ASSERT_TRUE(damage.regions());
    EXPECT_TRUE(covers(*damage.regions(), {30, 470}));
}

TEST(DamageTest, WhatCoversMostOfTheSurfaceOrHasNoPlaceIsDrawnWhole) {
    std::vector<Piece> moved = scene();
    // The backdrop fills the surface, so a shift by one pixel changes nearly all of it.
    moved[0].place.x = 1;
    EXPECT_FALSE(regionsAfter(moved));

    std::vector<Piece> lost = scene();
    // A place that is not a number gives no rectangle to redraw, so everything is drawn.
    lost[3].place.x = std::nan("");
    EXPECT_FALSE(regionsAfter(lost));

    // Hundreds of small changes: comparing on would cost more than drawing.
    std::vector<Piece> many = scene();
    for (int index = 0; index < 300; ++index) {
        // Makes fifteen rows of twenty between y = 600 and 742, under a sixth of the surface, so
        // their number and not their area decides.
        many.push_back({.place = {1.0 * (index % 20) * 27, 600.0 + 10 * (index / 20), 2, 2}});
    }
    std::vector<Piece> manyMoved = many;
    for (auto piece = manyMoved.begin() + static_cast<std::ptrdiff_t>(scene().size()); piece != manyMoved.end();
         ++piece) {
        piece->place.x += 1;
    }
    Damage damage(SURFACE);
    damage.add(frameOf(many));
    damage.add(frameOf(manyMoved));
    EXPECT_FALSE(damage.regions());

    std::vector<Piece> offSurface = scene();
    offSurface.push_back({.place = {-100, 2000, 30, 30}});
    ASSERT_TRUE(regionsAfter(offSurface));
    // A change wholly outside the surface leaves nothing to redraw, which is an empty list and not
    // a missing one.
    EXPECT_TRUE(regionsAfter(offSurface)->empty());
}

TEST(DamageTest, ScatteredChangesAreGatheredIntoAFewRegionsThatStillCoverThem) {
    // Thirty small pieces all over the surface, each of which moves down a little.
    std::vector<Piece> before{{.place = {0, 0, 540, 960}}};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            before.push_back({.place = {20.0 + 100 * column, 20.0 + 150 * row, 10, 10}});
        }
    }
    std::vector<Piece> after = before;
    std::vector<Point> changed;
    for (std::size_t index = 1; index < after.size(); ++index) {
        changed.push_back(before[index].place.center());
        // Moved by 60, a piece 10 high leaves its old place entirely and stays short of the next
        // row, 150 below, so thirty moves give sixty separate places.
        after[index].place.y += 60;
        changed.push_back(after[index].place.center());
    }
    Damage damage(SURFACE);
    damage.add(frameOf(before));
    damage.add(frameOf(after));
    ASSERT_TRUE(damage.regions());
    // Sixty places must be joined into at most 16 regions. A joined region may take in unchanged
    // ground, so only coverage is checked below.
    EXPECT_LE(damage.regions()->size(), 16);
    for (const Point point : changed) {
        EXPECT_TRUE(covers(*damage.regions(), point)) << point.x << ", " << point.y;
    }
}

} // namespace
} // namespace pelmora
