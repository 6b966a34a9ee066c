/*
 * Checks how a level's data becomes a board: the cell size, the colours drawn, the goals on the
 * panels and the boosters chosen before the level. Each test opens a level and compares codes and
 * goals with its data. A play-test of a level being edited also writes its board into a record,
 * from which later plays are built.
 */
#include "game/board/BoardTest.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/turn/MatchManager.h"
#include "game/devtools/EditingLevelData.h"
#include "game/screens/LevelScreen.h"

namespace pelmora {
namespace {

using namespace TilesInfo;
using testing::ElementsAre;

class ConstructionTest : public BoardTest {
protected:
    static std::vector<std::string> goals() {
        std::vector<std::string> texts;
        for (const auto& panel : loc()->taskPanels) {
            texts.push_back(fmt::format("{} {}", panel->imageStr, panel->goalValue()));
        }
        return texts;
    }

    void choosePreboosters() {
        // Opens a small level first, because the save can be changed only once the game has
        // booted. The choice then applies to the next level opened.
        open(levelOf({{9}}));
        appData().isPrebooster1Chosen = true;
        appData().isPrebooster2Chosen = true;
    }
};

TEST_F(ConstructionTest, FitsTheCellsToTheScreenUpToALimit) {
    open(levelOf(filled(9, 9)));
    EXPECT_EQ(loc()->blockSize, 74);
    open(levelOf(filled(6, 6)));
    // Six columns in the width of nine cells of 74 would allow 111, so here the limit decides.
    EXPECT_EQ(loc()->blockSize, 95);
}

TEST_F(ConstructionTest, DrawsOnlyTheLevelsColoursAndNoReadyLine) {
    LevelData level = levelOf(filled(9, 9));
    // The list of colours takes the place of the colour count, which is still 6.
    level.colorItems = {2, 5, 7};
    open(level);
    EXPECT_THAT(codes(), testing::Each(testing::Each(testing::AnyOf(2, 5, 7))));
    EXPECT_TRUE(findMatches(codesOf(loc()->tileMatrix), false).empty());

    // One colour leaves no choice, and the board is built all the same.
    level.colorItems = {{3}};
    open(level);
    EXPECT_THAT(codes(), testing::Each(testing::Each(3)));
}

TEST_F(ConstructionTest, GoalsCountCellsOfChocolateAndAllItemsToCome) {
    LevelData level = levelOf({{15, 9, 16}, {2, 3, 5}, {7, 34, 0}});
    level.colorTargets = {0, 12, 0, 8};
    level.dropDown = 3;
    open(level);
    // Codes 2, 3, 5 and 7 alone hold six layers of chocolate, yet the goal is 5, as it counts
    // cells. Two items on the board and three to come make the other 5. Targets of zero get no
    // panel.
    EXPECT_THAT(goals(), ElementsAre("Tile2 12", "Tile4 8", "match1Back 5", "dropDown3 5"));

    // dropDown is still 3, but without an item on the board there is no goal for items.
    level.tileMatrix = {{9, 1}};
    open(level);
    EXPECT_THAT(goals(), ElementsAre("Tile2 12", "Tile4 8"));
}

TEST_F(ConstructionTest, PreLevelBoostersTakeTwoFreeCellsAndAreSpent) {
    choosePreboosters();
    open(levelOf({{4, 1, 12}, {6, 3, 15}, {10, 5, 5}}));
    // The locked tiles, the rock, the item, the booster and the cell without a tile are passed
    // over. Which of the two free cells gets which booster is left to chance.
    EXPECT_THAT((std::vector{codeAt({0, 1}), codeAt({1, 1})}), testing::UnorderedElementsAre(TILE_BOMB, TILE_COLOR));
    EXPECT_EQ(loc()->prebooster1Used + loc()->prebooster2Used, 2);
    restart();
    EXPECT_EQ(appData().prebooster1Count, 1);
    EXPECT_EQ(appData().prebooster2Count, 1);
}

TEST_F(ConstructionTest, WithoutRoomForThemTheLevelIsBuiltAndNothingIsSpent) {
    choosePreboosters();
    // One free cell is too few for two boosters, so neither is placed and both stay in the bank,
    // but the choice is cleared.
    open(levelOf({{4, 1, 10}}));
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("m:100LEVEL DOES NOT CONTAIN >1 RANDOM TILES")));
    EXPECT_TRUE(isColor(codeAt({0, 1})));
    EXPECT_EQ(appData().prebooster1Count, 2);
    EXPECT_FALSE(appData().isPrebooster1Chosen);
}

TEST_F(ConstructionTest, APlayTestLeavesItsBoardInTheRecordAndPlaysItAgain) {
    const LevelData level = levelOf({{5, 1, 0}, {33, 6, 16}, {10, 2, 1}});
    open(level);
    const auto record = std::make_shared<EditingLevelData>();
    record->colorCount = 4;
    record->moves = 7;
    appData().levelsData = {level};
    appData().arePlayableLevel = false;
    appData().editingLevelData = record;

    for (const bool hasGrid : {false, true}) {
        EXPECT_EQ(record->cells.has_value(), hasGrid);
        // A tutorial's number brings no tutorial.
        openBuiltIn(3);
        const auto color = testing::AllOf(testing::Ge(1), testing::Le(4));
        EXPECT_THAT(codes(),
                    ElementsAre(ElementsAre(color, color, 0), ElementsAre(13, 0, 16), ElementsAre(10, color, color)));
        EXPECT_EQ(tileAt({0, 0})->lockNum(), 2);
        EXPECT_THAT(goals(), ElementsAre("match1Back 3", "dropDown2 1"));
        EXPECT_EQ(left(), 7);
        // Changes the board, so the second round shows that the record kept the grid as it was at
        // the start.
        playWave({2, 0}, {2, 0});
        // From here the level's own data has a single cell, so the full board of the second round
        // can come only from the record.
        appData().levelsData = {levelOf({{1}})};
    }
}

TEST_F(ConstructionTest, ANumberBeyondTheLastLevelHasNoBoard) {
    open(levelOf({{9}}));
    appData().levelNum = AppData::LEVEL_COUNT + 1;
    goTo<LevelScreen>();
    EXPECT_EQ(loc(), nullptr);
}

} // namespace
} // namespace pelmora
