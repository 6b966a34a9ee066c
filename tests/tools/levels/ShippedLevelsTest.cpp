/*
 * Tests the level file of the game and the table of measured results that belongs to it. The
 * levels are held against the rules, and a selection is played with LevelRunner until the first
 * win. The last test plays nothing and takes its win rates from the table.
 */
#include "levels/Layout.h"
#include "levels/LevelsFile.h"
#include "levels/Reports.h"
#include "levels/Rules.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using namespace testing;

std::vector<LevelData> shippedLevels() {
    return parseLevels(readText(PELMORA_ROOT "/content/levels.xml"));
}

/// Plays until the first win.
void expectWinnable(LevelRunner& runner, const LevelData& level, int attempts) {
    for (int seed = 0; seed < attempts; ++seed) {
        // Only a loss leads to another attempt. Any other result ends the loop, and unless it is a
        // win the test fails, however many attempts are left.
        const Outcome outcome = runner.play(level, seed).outcome;
        if (outcome != Outcome::Lost) {
            EXPECT_EQ(nameOf(outcome), "won") << "level " << level.num << ", seed " << seed;
            return;
        }
    }
    ADD_FAILURE() << "level " << level.num << " was lost " << attempts << " times";
}

TEST(ShippedLevelsTest, KeepEveryRule) {
    EXPECT_THAT(faultsOfAll(shippedLevels()), IsEmpty());
}

TEST(ShippedLevelsTest, TheTutorialsAreEasilyWon) {
    const std::vector<LevelData> levels = shippedLevels();
    LevelRunner runner;
    for (int num = 1; num <= LAST_TUTORIAL_LEVEL; ++num) {
        expectWinnable(runner, levels.at(num - 1), 3);
    }
    expectWinnable(runner, levels.at(GIFT_TUTORIAL_LEVEL - 1), 3);
}

TEST(ShippedLevelsTest, ASpreadOfTheOthersCanBeWon) {
    const std::vector<LevelData> levels = shippedLevels();
    LevelRunner runner;
    // Counting down makes sure that the last level is among those played. From 2400 the steps lead
    // to 2251, 2102 and so on.
    for (int num = LEVEL_TOTAL; num > LAST_TUTORIAL_LEVEL; num -= 149) {
        expectWinnable(runner, levels.at(num - 1), 40);
    }
}

TEST(ShippedLevelsTest, TheMeasuredTableShowsThemSoundAndGrowingHarder) {
    const Measurements table = parseMeasurements(readText(PELMORA_ROOT "/docs/levels/measured.csv"));
    for (int num = 1; num <= LEVEL_TOTAL; ++num) {
        // The check for the number comes first because at() would throw for a level that the table
        // lacks.
        EXPECT_TRUE(table.contains(num) && table.at(num).isSound()) << "level " << num;
    }
    EXPECT_GE(winRateOf(table, 1, LAST_TUTORIAL_LEVEL), 0.9);
    EXPECT_NEAR(winRateOf(table, LAST_TUTORIAL_LEVEL + 1, 100), 0.75, 0.05);
    // Goes through bands of one hundred levels, 1001 to 1100 first, and each must keep within the
    // same bounds.
    for (int first = 1001; first < LEVEL_TOTAL; first += 100) {
        EXPECT_THAT(winRateOf(table, first, first + 99), AllOf(Ge(0.35), Le(0.6))) << "from level " << first;
    }
}

} // namespace
} // namespace pelmora
