/*
 * Checks the limit and the score that tuningFrom derives from a list of finished plays. The plays
 * are made up by hand, so the expected values can be worked out on paper.
 */
#include "levels/Tuner.h"

#include "game/app/Stars.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

/// Ten wins, which needed 16 to 25 moves, or 64 to 100 seconds.
std::vector<PlayResult> tenWins() {
    std::vector<PlayResult> plays;
    for (int moves = 16; moves <= 25; ++moves) {
        plays.push_back({.outcome = Outcome::Won, .movesUsed = moves, .secondsUsed = 4.0 * moves, .score = 2000});
    }
    return plays;
}

TEST(LevelTunerTest, TheLimitLetsTheWantedShareWinWithAFinalSpurt) {
    // The fifth of the ten wins took 20 moves, and the limit comes out one lower. By time the same
    // win took 80 seconds, and the limit is 90.
    EXPECT_EQ(tuningFrom(tenWins(), false, 0.5).limit, 19);
    EXPECT_EQ(tuningFrom(tenWins(), false, 0.82).limit, 22);
    EXPECT_EQ(tuningFrom(tenWins(), true, 0.5).limit, 90);
    EXPECT_TRUE(tuningFrom(tenWins(), false, 0.5).isPleasant);
}

TEST(LevelTunerTest, GivesUpOnALevelThatIsTooHardOrGetsStuck) {
    std::vector<PlayResult> plays = tenWins();
    plays[0].outcome = Outcome::Lost;
    EXPECT_EQ(tuningFrom(plays, false, 0.5).limit, 20);
    // Nine wins in ten plays cannot reach a share of 0.97, and a limit of 0 says so.
    EXPECT_EQ(tuningFrom(plays, false, 0.97).limit, 0);
    plays[0].outcome = Outcome::NoMoves;
    EXPECT_EQ(tuningFrom(plays, false, 0.5).limit, 0);
}

TEST(LevelTunerTest, ThePoorestWinEarnsAStarAndTheBestThree) {
    std::vector<PlayResult> plays = tenWins();
    plays[4].score = 500;
    const int threeStars = tuningFrom(plays, false, 0.5).score * 6 / 5;
    EXPECT_EQ(starsFor(500, threeStars), 1);
    // 2400 is 6/5 of the 2000 points that the other nine wins scored.
    EXPECT_EQ(starsFor(2400, threeStars), 3);
}

} // namespace
} // namespace pelmora
