/*
 * Takes single turns apart: selecting and swapping, what a match leaves behind, hits on locks and
 * rocks, falling and refilling, hints and shuffling. A test opens a striped board, paints the few
 * cells whose colours matter, and then acts through touches or direct calls. After playWave() the
 * board may still be removing or falling, while settle() brings it to rest, so the choice between
 * them decides which state the expectations see. Cells are written row first, with row 0 at the
 * top.
 */
#include "game/board/BoardTest.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/tiles/SpecialTiles.h"
#include "game/board/turn/HintManager.h"
#include "game/board/turn/HintsManagerHelper.h"
#include "game/board/turn/MatchManager.h"
#include "game/board/turn/TileManager.h"
#include "game/board/turn/TouchManager.h"

#include <numbers>

namespace pelmora {
namespace {

using namespace TilesInfo;
using namespace BackTilesInfo;

class TurnTest : public BoardTest {
protected:
    /// A striped board on which the swap of (4, 2) and (5, 2) lines up the first three cells of row 5.
    void openWithOneMove(const Rows& rows = filled(6, 6)) {
        // The board has to be open before paint() can change it. Afterwards (5, 0), (5, 1) and (4,
        // 2) share colour 1, so the tile coming down into (5, 2) completes the line.
        openStriped(levelOf(rows));
        paint({{5, 0}, {5, 1}, {4, 2}}, 1);
    }
};

// The borders of right and up lie between 44 and 46 and between 224 and 226 degrees, as with even
// quarters. Down, however, ends between 120 and 130 instead of at 135, so a swipe at 130 degrees
// already reads as left. Angles grow clockwise because y points down.
TEST(SwipeTest, ReadsTheDirectionWithItsLeanToTheLeft) {
    using namespace DirectionNames;
    // Degrees clockwise from the right.
    const std::vector<std::pair<double, Cell>> cases{{0, RIGHT},  {44, RIGHT}, {46, DOWN}, {120, DOWN},
                                                     {130, LEFT}, {224, LEFT}, {226, UP},  {314, UP}};
    for (const auto& [degrees, direction] : cases) {
        const double angle = degrees * std::numbers::pi / 180;
        EXPECT_TRUE(TouchManager::directionOf({}, {std::cos(angle), std::sin(angle)}) == direction) << degrees;
    }
}

TEST_F(TurnTest, ASwapWithoutAMatchGoesBackAndCostsNothing) {
    openWithOneMove();
    const Rows before = codes();
    swipe({0, 0}, {0, 1});
    // Shows that the swap did start, so that the equal codes below mean a return and not a touch
    // that was ignored.
    EXPECT_FALSE(loc()->isIdle());
    settle();
    EXPECT_EQ(codes(), before);
    EXPECT_TRUE(tileAt({0, 0})->content->position() == cellCenter({0, 0}));
    EXPECT_EQ(left(), 20);
    EXPECT_EQ(loc()->matchTurnCount, 0);
    EXPECT_TRUE(hasPlayed("BadMoveS"));
}

TEST_F(TurnTest, TapsSelectDeselectAndSwap) {
    Rows rows = filled(6, 6);
    rows[4][3] = LOCK_ONE;
    openWithOneMove(rows);
    const std::vector<std::vector<Cell>> harmless{
        {{4, 2}, {4, 2}, {5, 2}, {5, 2}},         // Each is deselected by its second tap.
        {{4, 2}, {4, 3}, {5, 2}, {4, 3}},         // A locked tile clears the selection.
        {{4, 2}, {0, 0}, {5, 2}, {0, 0}, {4, 3}}, // A far tile takes it over.
    };
    // Each row of taps ends with nothing selected. A selection left over by mistake would turn a
    // later tap on a neighbour into a swap, for example (4, 2) and then (5, 2), and the board
    // would not stay idle.
    for (const auto& taps : harmless) {
        for (const Cell cell : taps) {
            tapAt(cell);
            ASSERT_TRUE(loc()->isIdle());
        }
    }
    swipe({4, 3}, {4, 2});
    swipe({0, 0}, {-1, 0});
    // The finger moves too little for a swipe, so this counts as a tap and selects (4, 2). That is
    // why the single tap on (5, 2) below completes the swap and spends a move.
    host().drag(surfacePointOf({4, 2}), surfacePointOf({4, 2}) + Point{0, 20});
    ASSERT_TRUE(loc()->isIdle());

    tapAt({5, 2});
    settle();
    EXPECT_EQ(left(), 19);
}

// Each case lengthens the line of three in row 5: four tiles leave a bomb, five a cross and six a
// TILE_COLOR, in each case at (5, 2), where the swapped tile came down.
TEST_F(TurnTest, ALongerMatchLeavesItsBoosterWhereTheSwappedTileLanded) {
    const std::vector<std::pair<std::vector<Cell>, int>> cases{
        {{{5, 3}}, TILE_BOMB}, {{{5, 3}, {5, 4}}, TILE_CROSS}, {{{5, 3}, {5, 4}, {5, 5}}, TILE_COLOR}};
    for (const auto& [more, booster] : cases) {
        openWithOneMove();
        paint(more, 1);
        playWave({4, 2}, {5, 2});
        EXPECT_EQ(codeAt({5, 2}), booster);
    }
}

// The four tiles of row 1 match three turns in a row. The first two turns take off their two locks
// and leave the tiles in place; the third finds them free, removes them and leaves the bomb that a
// line of four earns. All three together cost one move.
TEST_F(TurnTest, AMatchOfLockedTilesMakesNoBoosterAndStillEnds) {
    openStriped(levelOf({{1, 1, 1, 9}, {LOCK_TWO, LOCK_TWO, LOCK_TWO, LOCK_TWO}}));
    paint({{1, 0}, {1, 1}, {1, 2}, {1, 3}}, 1);
    paint({{0, 0}}, 2);
    playWave({0, 0}, {0, 1});

    // Nothing fell, so the cascade began before the move was spent.
    EXPECT_EQ(left(), 19);
    EXPECT_TRUE(loc()->isRemovingProcess);
    EXPECT_EQ(codes()[1], std::vector(4, 1));
    ASSERT_TRUE(host().runUntil([] { return loc()->matchTurnCount == 3; }, 2));
    EXPECT_EQ(left(), 19);
    EXPECT_EQ(codeAt({1, 3}), TILE_BOMB);
}

TEST_F(TurnTest, ACellOfCodeFiveNeedsFourHitsAndCountsOnce) {
    openStriped(levelOf({{9, 1, 1}, {1, LOCK_TWO, 1}}));
    std::vector<std::tuple<int, int, int>> states;
    for (int count = 0; count < 5; ++count) {
        hit({1, 1});
        // The hit that empties the cell leaves nothing to read a lock from, so a new tile is put
        // in by hand for the check and the next hit.
        if (tileAt({1, 1}) == nullptr) {
            loc()->tileMatrix.setValue({1, 1}, loc()->tileManager->createTile({1, 1}, 1));
        }
        states.emplace_back(tileAt({1, 1})->lockNum(), chocolateAt({1, 1}), collected(TaskPanel::MATCH_BACK));
    }
    // Lock, chocolate and collected count after each hit: two hits open the locks, the third and
    // fourth take one layer of chocolate each, and the fourth counts the cell. The fifth finds
    // nothing more to count.
    const decltype(states) expected{{1, 2, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}};
    EXPECT_EQ(states, expected);
}

// The painted cells form a column and a row that meet at (2, 0). The rock at (1, 1) touches
// matched tiles on its left and below, yet drops from 3 to 2 and not to 1. The rock at (2, 4) has
// a locked tile as its one matched neighbour and keeps its 3.
TEST_F(TurnTest, AMatchHitsEachRockBesideItOnceUnlessOnlyALockedTileTouchesIt) {
    openStriped(levelOf({{1, 1, 1, 9, 1}, {1, 14, 1, 1, 1}, {1, 1, 1, LOCK_ONE, 14}}));
    paint({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}, 1);
    loc()->tileManager->searchMatch3New();
    EXPECT_EQ(dynamic_cast<RockTile&>(*tileAt({1, 1})).rockNum(), 2);
    EXPECT_EQ(dynamic_cast<RockTile&>(*tileAt({2, 4})).rockNum(), 3);
}

TEST_F(TurnTest, TilesSlideUnderObstaclesAndSpringUpUnderHoles) {
    const std::vector<std::pair<Rows, std::vector<Cell>>> cases{
        // Around a rock and a single hole.
        {{{9, 1, 1, 1, 1}, {1, 1, 14, 0, 1}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}}, {}},
        // Under a row of holes.
        {{{9, 1, 1}, {0, 0, 0}, {6, 6, 6}, {6, 6, 6}}, {}},
        // Nothing reaches a cell behind rocks.
        {{{9, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {1, 0, 14, 0, 0}, {1, 0, 6, 0, 0}}, {{4, 2}}},
    };
    for (const auto& [rows, unreachable] : cases) {
        openStriped(levelOf(rows));
        // The 9 in the corner is played onto itself to set the board in motion.
        playWave({0, 0}, {0, 0});
        ASSERT_TRUE(host().runUntil([] { return !loc()->isFallingProcess; }));
        for (const Cell cell : loc()->backMatrix.cells()) {
            // When the fall is over a cell must hold a tile unless it is a hole, code 0, or listed
            // as unreachable. In the last case (4, 2) has a rock above it and holes on both sides,
            // so it has to stay empty.
            const bool isFilled = rows[cell.i][cell.j] != 0 && std::ranges::count(unreachable, cell) == 0;
            EXPECT_EQ(tileAt(cell) != nullptr, isFilled) << cell.i << "," << cell.j;
        }
    }
}

// Row 0 consists of holes, so no tile can come down from it into row 1; the new tile under the
// hole is what the board has to wait for.
TEST_F(TurnTest, TheBoardStaysBusyWhileOnlyTheCellsUnderHolesRefill) {
    openStriped(levelOf({{0, 0, 0}, {1, 9, 1}}));
    playWave({1, 1}, {1, 1});
    EXPECT_TRUE(tileAt({1, 1})->isFalling());
    EXPECT_FALSE(loc()->isIdle());
}

TEST_F(TurnTest, AnItemSurvivesABlastLeavesThroughTheLastRowAndIsReplaced) {
    LevelData level = levelOf({{1, 1, 1}, {1, 16, 1}, {1, 9, 1}});
    level.dropDown = 1;
    openStriped(level);
    // No fixed colour takes the place of an item.
    loc()->fixedColorTiles = {1, 2, 3, 2, 3, 1, 5, 6};
    playWave({2, 1}, {2, 1});
    ASSERT_TRUE(host().runUntil([] { return loc()->matchTurnCount == 2; }));
    // 110 in all. The 4 * 10 is for the neighbours of the 9, which are five cells less the item at
    // (1, 1), since the blast spares it.
    EXPECT_EQ(loc()->currentScore(), 20 + 4 * 10 + 50);
    EXPECT_EQ(collected(TaskPanel::DROPDOWN), 1);
    // The item in the matrix and the one that dropDown adds.
    EXPECT_EQ(loc()->taskPanels.back()->goalValue(), 2);
    EXPECT_EQ(codeAt({0, 1}), TILE_DROPDOWN1);
}

// Two moves are open, one in row 0 and one that fills row 5, and the hint has to pick the lower.
// With a delay of 3 nothing shows after 2.9 and both tiles show after 3.1; with -1 nothing shows
// at either look.
TEST_F(TurnTest, TheHintShowsTheLowestMoveAfterThePlayersDelay) {
    openWithOneMove();
    paint({{0, 0}, {0, 1}, {0, 3}}, 2);
    const auto hinted = [] { return loc()->hintManager->hintTiles(); };
    for (const int delay : {3, 8, -1}) {
        appData().hintTime = delay;
        appData().hintsAreChanged.dispatch();
        run(std::abs(delay) - 0.1);
        EXPECT_TRUE(hinted().empty());
        run(0.2);
        ASSERT_EQ(hinted().size(), delay > 0 ? 2U : 0U);
        if (delay > 0) {
            EXPECT_EQ(hinted()[0].lock().get(), tileAt({4, 2}));
            EXPECT_EQ(hinted()[1].lock().get(), tileAt({5, 2}));
        }
    }
}

TEST_F(TurnTest, ABoardWithoutAMoveShufflesEvenWithHintsOff) {
    Rows rows = filled(6, 6);
    rows[2][2] = LOCK_ONE;
    rows[3][3] = TILE_DROPDOWN1;
    LevelData level = levelOf(rows);
    // So few that some cells have no colour left to take.
    level.colorItems = {4, 5, 6};
    openStriped(level);
    const int locked = codeAt({2, 2});
    appData().hintTime = -1;
    appData().hintsAreChanged.dispatch();
    EXPECT_TRUE(loc()->isShufflingProcess);
    EXPECT_NE(loc()->shufflingDialog, nullptr);

    settle();
    // A finished shuffle must leave at least one move but no match that is already made. The
    // locked tile and the item keep their cells, and no move is spent.
    EXPECT_FALSE(HintsManagerHelper::findMove(loc()->tileMatrix).empty());
    EXPECT_TRUE(findMatches(codesOf(loc()->tileMatrix), true).empty());
    EXPECT_EQ(codeAt({2, 2}), locked);
    EXPECT_EQ(codeAt({3, 3}), TILE_DROPDOWN1);
    EXPECT_EQ(left(), 20);
    run(2);
    EXPECT_EQ(loc()->shufflingDialog, nullptr);
}

} // namespace
} // namespace pelmora
