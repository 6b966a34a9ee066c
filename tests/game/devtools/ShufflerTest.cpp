/*
 * Checks how LockalLevelsManager reorders a level file and moves colour goals. The fixture builds
 * a file of numbered levels, lets the manager load it and write its output to storage, and parses
 * that output again. As each score starts out equal to the level number, the scores read back tell
 * where every level came from.
 */
#include "game/app/LevelData.h"
#include "game/devtools/LockalLevelsManager.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <numeric>

namespace pelmora {
namespace {

class ShufflerTest : public GameTest {
protected:
    /// Shuffles a file in which each level's score is its number, and gives the scores in their new order.
    std::vector<int> shuffle(int missingLevel = 0) {
        std::string file = "<data>";
        for (int num = 1; num <= 2400; ++num) {
            // The default of 0 leaves nothing out, since the numbers start at 1.
            if (num != missingLevel) {
                file += fmt::format(R"(<level version="3" num="{0}" colorCount="4" colorItems="1,3" time="3.5" )"
                                    R"(score="{0}" colorTargets="0,5,0,0,0,0"><row>1,2</row><tile/></level>)",
                                    num);
            }
        }
        install->patches["assets/levels.xml"] = file + "</data>";
        host();
        LockalLevelsManager::loadLevelsFromLockal(storage->data());
        written = storage->data().read(LockalLevelsManager::OUTPUT_PATH).value();

        pugi::xml_document document;
        document.load_string(written.c_str());
        std::vector<int> sources;
        for (const pugi::xml_node& element : document.child("data")) {
            sources.push_back(parseLevel(element).score);
            // The score was added just above, so the size is the level's place counted from 1.
            // Levels must be renumbered by place while their scores travel with them.
            EXPECT_EQ(parseLevel(element).num, std::ssize(sources));
        }
        return sources;
    }

    std::string written;
};

TEST_F(ShufflerTest, KeepsTheFirstHundredAndPermutesWithinEachRange) {
    const std::vector<int> sources = shuffle();
    // Must stop the test on a mismatch, because the loop below reads up to place 1900.
    ASSERT_EQ(sources.size(), 1900U);
    std::vector<int> numbers(1900);
    std::iota(numbers.begin(), numbers.end(), 1);

    int first = 0;
    // Each number is the end of a range, not included, so the second range holds levels 101 to
    // 301. Only the first may still be sorted; the others have about 200 levels or more, too many
    // to come out sorted by chance.
    for (const int end : {100, 301, 501, 801, 1001, 1401, 1900}) {
        EXPECT_TRUE(std::is_permutation(sources.begin() + first, sources.begin() + end, numbers.begin() + first));
        EXPECT_EQ(std::is_sorted(sources.begin() + first, sources.begin() + end), first == 0);
        first = end;
    }
    EXPECT_THAT(written, testing::StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n"
                                             R"(<level version="3" num="1" colorCount="4" colorItems="1,3" time="3.5" )"
                                             R"(moves="0" score="1" colorTargets="0,5,0,0,0,0" dropDown="0">)"
                                             "\n\t<row>1,2</row>\n</level><level "));
}

TEST_F(ShufflerTest, StopsAtAMissingLevel) {
    EXPECT_EQ(shuffle(40).size(), 39U);
}

TEST_F(ShufflerTest, MovesGoalsToFreeColors) {
    host();
    // Slots count from 1. Colour 2 is allowed and keeps its 6, while the 8 of colour 4 goes to
    // colour 7.
    EXPECT_THAT(LockalLevelsManager::setNewColorTargers(std::array{2, 7}, std::array{5, 6, 0, 8}),
                testing::ElementsAre(0, 6, 0, 0, 0, 0, 8));
}

} // namespace
} // namespace pelmora
