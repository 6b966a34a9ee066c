/*
 * Checks the rules for single levels and for the whole list, the strictness of the level parser,
 * and the drafts of the designer. The cases for single rules start from one faultless level and
 * spoil it in one way, so the fault that appears comes from that change. Drafts are judged after a
 * trip through formatLevels and parseLevels, which tests the written form along with the design.
 */
#include "levels/Rules.h"

#include "levels/Designer.h"
#include "levels/LevelsFile.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using namespace testing;

// Must break no rule on its own, or a case below could pass because of a fault that was there
// already. The number matters too: the same board is refused as level 9 and as level 11.
LevelData soundLevel() {
    return {.num = 40,
            .colorCount = 5,
            .score = 1000,
            .moves = 20,
            .tileMatrix = {{1, 1, 1, 1}, {1, 12, 4, 1}, {1, 33, 2, 1}, {1, 1, 1, 1}},
            .colorTargets = {10, 0, 0, 0, 0, 0, 0}};
}

TEST(LevelRulesTest, NamesTheLevelAndTheRuleThatItBreaks) {
    EXPECT_THAT(faultsOf(soundLevel()), IsEmpty());

    // Pairs a part of the expected message with the change that provokes it. A change may cause
    // further faults, since the check only asks that the expected one is among them.
    const std::vector<std::pair<const char*, void (*)(LevelData&)>> cases{
        {"at most 9 x 9",
         [](LevelData& level) {
             // Adds six rows to the four, which makes ten, one more than allowed.
             level.tileMatrix.resize(10, {1, 1, 1, 1});
         }},
        {"either moves or time", [](LevelData& level) { level.time = 60; }},
        {"quarter minutes", [](LevelData& level) { level.time = 50; }},
        {"one to four goals",
         [](LevelData& level) {
             level.colorTargets = {5, 5, 5, 5};
         }},
        {"three to seven colours",
         [](LevelData& level) {
             // Three entries but only two different colours, so a repeated colour must not count
             // twice.
             level.colorItems = {1, 1, 2};
         }},
        {"colour must fall",
         [](LevelData& level) {
             // The goal asks for ten of the first colour, and 1 is missing from this list.
             level.colorItems = {2, 3, 4};
         }},
        {"unknown cell code at (0,1)", [](LevelData& level) { level.tileMatrix[0][1] = 17; }},
        {"out of reach at (0,0)",
         [](LevelData& level) {
             level.tileMatrix = {{2, 0, 1, 1, 1}};
         }},
        {"out of reach at (1,0)",
         [](LevelData& level) {
             // Positions in the messages are row, then column: (1,0) is the 2 that starts the
             // second row.
             level.tileMatrix = {{12, 12, 12}, {2, 1, 1}};
         }},
        {"must drain",
         [](LevelData& level) {
             level.tileMatrix = {{15, 1, 1}, {1, 1, 1}, {1, 1, 0}};
         }},
        {"in the last row", [](LevelData& level) { level.tileMatrix[3][0] = 16; }},
        {"only if one is there", [](LevelData& level) { level.dropDown = 2; }},
        {"two plain cells",
         [](LevelData& level) {
             level.tileMatrix = {{1, 6, 6}};
         }},
        {"no rocks before level 10", [](LevelData& level) { level.num = 9; }},
        {"fit its tutorial", [](LevelData& level) { level.num = 11; }},
    };
    for (const auto& [rule, spoil] : cases) {
        LevelData level = soundLevel();
        spoil(level);
        // The number is read after the change, so the cases that alter it expect the new one in
        // the message.
        EXPECT_THAT(faultsOf(level), Contains(AllOf(StartsWith(fmt::format("level {}:", level.num)), HasSubstr(rule))));
    }
}

TEST(LevelRulesTest, FindsGapsRepeatsAndLikeNeighbours) {
    // Two copies of level 40 break four rules of the list at once: there are too few levels, the
    // second stands where level 2 belongs, its board is a repeat, and it is too much like its
    // neighbour.
    EXPECT_THAT(faultsOfAll({soundLevel(), soundLevel()}),
                IsSupersetOf({HasSubstr("2 levels instead of 2400"), HasSubstr("in the place of level 2"),
                              HasSubstr("has the board of level 40"), HasSubstr("neighbours must differ")}));
}

TEST(LevelRulesTest, RefusesWhatTheGamesReaderWouldForgive) {
    // In turn, these lack colorTargets, have an empty colorItems, and have rows of one and two
    // cells.
    for (const char* level : {R"(<level num="7"><row>1</row></level>)",
                              R"(<level num="7" colorTargets="1" colorItems=""><row>1</row></level>)",
                              R"(<level num="7" colorTargets="1"><row>1</row><row>1,1</row></level>)"}) {
        EXPECT_THAT([&] { parseLevels(fmt::format("<data>{}</data>", level)); },
                    ThrowsMessage<std::runtime_error>(StartsWith("level 7:")));
    }
}

TEST(LevelDesignerTest, DraftsKeepTheRulesAndSurviveTheFile) {
    Designer designer({soundLevel()}, 5);
    constexpr int FIRST = 500;
    for (int num = FIRST; num < FIRST + 60; ++num) {
        const LevelData& draft = designer.draft(num);
        // A value lost in writing or reading shows up here as a fault or below as a difference
        // from the draft.
        const LevelData read = parseLevels(formatLevels({draft})).at(0);
        EXPECT_THAT(faultsOf(read), IsEmpty());
        EXPECT_EQ(std::tie(read.tileMatrix, read.colorItems, read.colorTargets, read.time, read.dropDown),
                  std::tie(draft.tileMatrix, draft.colorItems, draft.colorTargets, draft.time, draft.dropDown));
        // Level n sits at index n - 1, so num - 2 is the level before the draft: index 498 for
        // draft 500.
        const Layout previous(designer.levels()[num - 2]);
        EXPECT_FALSE(Layout(draft).hasOutlineOf(previous) || Layout(draft).goalKinds() == previous.goalKinds());
    }
}

} // namespace
} // namespace pelmora
