/*
 * Checks the level editor's cell tools, which take a cell and a tool setting and give back the
 * changed cell. The first test runs each tool alone, the second runs all four through paste, and
 * the third checks encodeCell, which turns a cell into its level code. The named cells above the
 * tests serve as both input and expected result.
 */
#include "game/devtools/editor/EditorTools.h"

#include "game/devtools/server/LevelXml.h"
#include "headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using namespace EditorTools;

constexpr CellContent HOLE{};
constexpr CellContent EMPTY{true, 0, 0, 0};
constexpr CellContent BOMB{true, 0, 9, 0};
constexpr CellContent ROCK{true, 0, 14, 0};
constexpr CellContent LOCKED{true, 2, 3, 1};
constexpr CellContent LOCKED_CROSS{true, 2, 10, 2};

TEST(EditorToolsTest, EachToolKeepsWhatItDoesNotSet) {
    EXPECT_EQ(initTileBack(LOCKED, 4), (CellContent{true, 0, 3, 1}));
    EXPECT_EQ(initTileBack(LOCKED, 2), (CellContent{true, 1, 0, 0}));
    // A lock on an empty cell also sets the two middle values, to 2 and 1. A bomb refuses the lock
    // and comes back unchanged.
    EXPECT_EQ(initTileLock(EMPTY, 2), (CellContent{true, 2, 1, 2}));
    EXPECT_EQ(initTileLock(BOMB, 2), BOMB);
    EXPECT_EQ(initTileLock(LOCKED_CROSS, 0), LOCKED_CROSS);
    EXPECT_EQ(initBonus(HOLE, 1), BOMB);
    EXPECT_EQ(initBonus(HOLE, 0), HOLE);
    EXPECT_EQ(initOther(HOLE, 0), EMPTY);
    EXPECT_EQ(initOther(LOCKED, 5), ROCK);
}

TEST(EditorToolsTest, PastingRunsTheFourToolsInTurn) {
    const HeadlessHost host;
    EXPECT_EQ(paste(HOLE, selectionsOf(ROCK)), ROCK);
    EXPECT_EQ(paste(LOCKED, selectionsOf(HOLE)), HOLE);
    EXPECT_EQ(encodeCell(paste(EMPTY, selectionsOf(LOCKED))), 4);
    // The lock passes the rock by before that turns into a colour.
    EXPECT_EQ(encodeCell(paste(ROCK, selectionsOf(LOCKED))), 3);
}

TEST(EditorToolsTest, ACellIsWrittenAsTheNearestCode) {
    // A cell whose first value is false gives 0 even though it holds a 9. LOCKED_CROSS gives 10,
    // its third value, so its lock is lost in the code.
    const std::pair<CellContent, int> cases[] = {
        {{false, 0, 9, 0}, 0}, {{true, 1, 7, 0}, 2},   {{true, 0, 7, 1}, 4}, {{true, 1, 6, 2}, 5},
        {{true, 2, 0, 0}, 8},  {{true, 1, 13, 0}, 33}, {ROCK, 14},           {LOCKED_CROSS, 10},
    };
    for (const auto& [cell, code] : cases) {
        EXPECT_EQ(encodeCell(cell), code);
    }
}

} // namespace
} // namespace pelmora
