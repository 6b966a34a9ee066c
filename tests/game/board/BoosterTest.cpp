/*
 * Sets off boosters on a striped board, where no chance match adds to the result, and checks the
 * area they clear by the score. A plain tile brings 10 points, a bomb 20, a cross bomb 30 and a
 * colour bomb 40, so a sum tells how many cells were hit. The score has to be read soon after the
 * wave, before a cascade adds its own tiles.
 */
#include "display/Display.h"
#include "game/board/BoardTest.h"
#include "game/board/tiles/SpecialTiles.h"

namespace pelmora {
namespace {

using namespace TilesInfo;

class BoosterTest : public BoardTest {
protected:
    /// A striped board of 9 by 9 with some cells replaced.
    void openWith(const std::vector<std::pair<Cell, int>>& cells, int ground = 1) {
        Rows rows = filled(9, 9, ground);
        for (const auto& [cell, code] : cells) {
            rows[cell.i][cell.j] = code;
        }
        openStriped(levelOf(rows));
    }

    /// Long enough after a wave for its tiles to have counted, and too soon for those of a cascade.
    int scoreOfWave() {
        run(Tile::REMOVE_TIME + 0.03);
        return loc()->currentScore();
    }

    static int countOf(int code) {
        int count = 0;
        for (const auto& row : codes()) {
            count += static_cast<int>(std::ranges::count(row, code));
        }
        return count;
    }

    // The cast to a reference throws if the cell holds no rock, so a rock that is gone cannot pass
    // for a worn one.
    static int rockHitsAt(Cell cell) { return dynamic_cast<RockTile&>(*tileAt(cell)).rockNum(); }
};

TEST_F(BoosterTest, EachBoosterAndPairClearsItsArea) {
    struct Case {
        int dragged;
        int other; ///< 0 for a single booster that is tapped twice.
        int score;
    };
    // A bomb clears 3 by 3 cells: 8 * 10 + 20 is 100. A cross bomb clears 17 cells: 16 * 10 + 30
    // is 190. Two colour bombs clear all 81: 79 * 10 + 2 * 40 is 870.
    for (const auto [dragged, other, score] :
         {Case{TILE_BOMB, 0, 100}, Case{TILE_CROSS, 0, 190}, Case{TILE_BOMB, TILE_BOMB, 270},
          Case{TILE_BOMB, TILE_CROSS, 360}, Case{TILE_CROSS, TILE_BOMB, 360}, Case{TILE_CROSS, TILE_CROSS, 490},
          Case{TILE_COLOR, TILE_COLOR, 870}}) {
        SCOPED_TRACE(fmt::format("{} and {}", dragged, other));
        const Cell from = other == 0 ? Cell{4, 4} : Cell{4, 3};
        // The order matters for a single booster: both entries name the same cell, and the later
        // one replaces the 0.
        openWith({{{4, 4}, other}, {from, dragged}});
        playWave(from, {4, 4});
        EXPECT_EQ(scoreOfWave(), score);
        EXPECT_EQ(left(), 19);
    }
}

TEST_F(BoosterTest, AColourBombTakesItsPartnersColourAndOnlyLoosensLockedTiles) {
    openWith({{{4, 4}, TILE_COLOR}, {{8, 8}, BackTilesInfo::LOCK_ONE}});
    // The stripes use only 4 to 6, so these four are the only tiles of colour 1. Three of them
    // score 30, and the locked one stays.
    paint({{4, 5}, {0, 0}, {8, 0}, {8, 8}}, 1);
    playWave({4, 4}, {4, 5});
    EXPECT_EQ(codeAt({8, 8}), 1);
    EXPECT_EQ(tileAt({8, 8})->lockNum(), 0);
    EXPECT_EQ(scoreOfWave(), 40 + 30);
}

TEST_F(BoosterTest, AColourBombWithACrossBombTurnsAColourIntoCrossBombs) {
    openWith({{{4, 4}, TILE_COLOR}, {{4, 5}, TILE_CROSS}});
    playWave({4, 5}, {4, 4});
    const int made = countOf(TILE_CROSS);
    // Each stripe colour has 27 of the 81 cells. The two boosters stand on cells of colours 6 and
    // 4, which leaves 26 of those and 27 of colour 5.
    EXPECT_THAT(made, testing::AnyOf(26, 27));
    EXPECT_EQ(scoreOfWave(), 40 + 30 + 10 * made);
}

TEST_F(BoosterTest, LinesCrossHolesWearRocksAndSpareItems) {
    openWith({{{4, 4}, TILE_CROSS}, {{4, 2}, 0}, {{4, 7}, TILE_ROCK2}, {{1, 4}, TILE_DROPDOWN1}},
             BackTilesInfo::CHOCO_ONE);
    playWave({4, 4}, {4, 4});
    // This cell lies beyond the hole at (4, 2). In the same way (4, 8) lies beyond the rock and
    // (0, 4) beyond the item.
    EXPECT_EQ(chocolateAt({4, 0}), 0);
    EXPECT_EQ(chocolateAt({4, 8}), 0);
    EXPECT_EQ(chocolateAt({0, 4}), 0);
    EXPECT_EQ(rockHitsAt({4, 7}), 1);
    EXPECT_EQ(countOf(TILE_DROPDOWN1), 1);
}

TEST_F(BoosterTest, TwoCrossBombsHitTheirNeighbourThreeTimesAndLeaveItsChocolate) {
    openWith({{{4, 3}, TILE_CROSS}, {{4, 4}, TILE_CROSS}, {{3, 4}, BackTilesInfo::CHOCO_ROCK3}, {{3, 5}, TILE_ROCK3}});
    playWave({4, 3}, {4, 4});
    // The rock on chocolate took three hits and is gone, so the one counted here is its neighbour
    // at (3, 5), which took two.
    EXPECT_EQ(countOf(TILE_ROCK3), 1);
    EXPECT_EQ(rockHitsAt({3, 5}), 1);
    EXPECT_EQ(chocolateAt({3, 4}), 2);
}

TEST_F(BoosterTest, AChainIsOneWaveAndOneMove) {
    openWith({{{4, 4}, TILE_BOMB}, {{5, 5}, TILE_CROSS}, {{5, 0}, TILE_BOMB}});
    playWave({4, 4}, {4, 4});
    EXPECT_EQ(countOf(TILE_BOMB) + countOf(TILE_CROSS), 0);
    // Nine cells, twelve more of the cross and four more of the bomb at the edge.
    EXPECT_EQ(scoreOfWave(), 22 * 10 + 20 + 30 + 20);
    EXPECT_EQ(left(), 19);
}

TEST_F(BoosterTest, RaysFlyOnThroughAPauseButHitOnlyAfterIt) {
    openWith({{{4, 4}, TILE_COLOR}});
    paint({{4, 5}, {0, 0}}, 1);
    swipe({4, 4}, {4, 5});
    run(0.65);
    loc()->onSetPaused();
    run(3);
    // The rays' clock runs on through the pause and has emptied, yet the tile they flew to is
    // still there.
    EXPECT_EQ(independentClock().size(), 0);
    EXPECT_EQ(codeAt({0, 0}), 1);

    // Holds the tile itself, since the board may let go of it while it is being removed.
    const auto target = shared(tileAt({0, 0}));
    loc()->onRemPaused();
    loc()->startEngine();
    run(0.3);
    EXPECT_TRUE(target->isRemoving());
}

} // namespace
} // namespace pelmora
