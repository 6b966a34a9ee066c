/*
 * Plays levels to their end, by goals met, moves spent or time run out, and checks the score, the
 * stars, the events sent and the offer to continue. Most tests use a small pocket where one swap
 * collects exactly three red tiles: a goal of 3 wins with that move, and a goal of 4 leaves the
 * level open. Pausing, shopping, leaving and the boosters from the bar are tried on the same
 * boards.
 */
#include "game/app/BonusesBank.h"
#include "game/board/BoardTest.h"
#include "game/board/Engine.h"
#include "game/board/hud/BonusIcon.h"
#include "game/board/hud/TaskPanel.h"
#include "game/dialogs/level/PauseDialog.h"
#include "game/dialogs/shop/BoosterShopDialog.h"

namespace pelmora {
namespace {

using namespace TilesInfo;

class LevelEndTest : public BoardTest {
protected:
    /// Swapping (3, 0) with (3, 1) matches three red tiles in a pocket that nothing refills, so nothing falls.
    void openPocket(int moves, int redGoal, int levelNum = FREE_LEVEL, int seconds = 0) {
        LevelData level = levelOf({{9, 1, 1, 1}, {0, 0, 0, 0}, {14, 14, 14, 14}, {1, 1, 1, 1}});
        level.num = levelNum;
        level.moves = moves;
        level.time = seconds;
        // The first target belongs to colour 1, the red that is painted below.
        level.colorTargets = {redGoal};
        openStriped(level);
        // Must follow openStriped, which would paint over it. Cell (3, 1) keeps its stripe colour,
        // so the line is complete only after the swap.
        paint({{3, 0}, {3, 2}, {3, 3}}, 1);
    }

    void playPocket() { playWave({3, 0}, {3, 1}); }

    /// Without its bomb the board is dead after the one move, whatever a shuffle does.
    static void removeBomb() {
        tileAt({0, 0})->forceRemove();
        // Both matrices are emptied as well, so the cell becomes a hole and not a place that waits
        // for a tile.
        loc()->tileMatrix.setValue({0, 0}, nullptr);
        loc()->backMatrix.setValue({0, 0}, nullptr);
    }

    /// What the continue offer does when it has been paid.
    static void buyContinue() {
        const auto offer = screen().dialogs().back();
        offer->removeEvent.dispatch();
        loc()->isPreDefeated = false;
        loc()->levelProgress->recastProgress();
    }
};

TEST_F(LevelEndTest, AGoalMetByTheLastMoveWinsEvenWhenNothingFalls) {
    openPocket(1, 3);
    playPocket();
    EXPECT_TRUE(loc()->isCompleted);
    EXPECT_FALSE(loc()->isPreDefeated);
    run(0.2);
    EXPECT_EQ(loc()->currentScore(), 30);
    // Thirty points are far below the first star, so a level can be won without one.
    EXPECT_EQ(loc()->levelProgress->starCount, 0);
}

TEST_F(LevelEndTest, TheMovesLeftBecomeScoreOnce) {
    openPocket(4, 3);
    const auto completions = counted(loc()->completedEvent);
    playPocket();
    // Sent by hand in place of the animation's end, which starts the counting of the moves left.
    loc()->EventPreCompleteAniamtionEnded.dispatch();
    run(0.5);
    // A second call while the counting runs must add nothing.
    loc()->levelProgress->convertToScores();
    EXPECT_EQ(*completions, 0);
    run(5);
    EXPECT_EQ(*completions, 1);
    // Three tiles bring 30 points and the three moves left bring 100 each.
    EXPECT_EQ(loc()->currentScore(), 330);
    EXPECT_EQ(loc()->levelProgress->progressLeft, 3);
    EXPECT_FALSE(loc()->engine->isRunning());
}

TEST_F(LevelEndTest, StarsLightAboveAFifthAboveTwoFifthsAndAtTheFullScore) {
    open(levelOf({{9}}));
    // The full score here is 1200, although the level's data says 1000. The first two stars need
    // more than 240 and 480, while the third comes at exactly 1200.
    for (const auto& [score, stars] : {std::pair{240, 0}, {241, 1}, {480, 1}, {481, 2}, {1199, 2}, {1200, 3}}) {
        loc()->setCurrentScore(score);
        EXPECT_EQ(loc()->levelProgress->starCount, stars) << score;
    }
}

TEST_F(LevelEndTest, RunningOutLosesAnEarlyLevelAndOffersAContinueLater) {
    for (const int levelNum : {5, 6}) {
        openPocket(1, 4);
        // Set after opening, so both rounds play the same board, and only the number read at the
        // defeat differs.
        appData().levelNum = levelNum;
        const auto defeats = counted(loc()->defeatEvent);
        const auto offers = counted(loc()->preDefeatedEvent);
        playPocket();
        run(1);
        EXPECT_EQ(*defeats, levelNum == 5 ? 1 : 0);
        EXPECT_EQ(*offers, levelNum == 5 ? 0 : 1);
    }
}

TEST_F(LevelEndTest, AContinueGivesFiveMovesAndLooksForAMoveAgain) {
    openPocket(1, 4);
    removeBomb();
    playPocket();
    ASSERT_TRUE(loc()->isPreDefeated);
    buyContinue();
    // No touch is taken until the search for a move has run. It finds none, as the bomb is gone,
    // and the shuffle begins.
    EXPECT_FALSE(canTouch({0, 1}));
    EXPECT_TRUE(host().runUntil([] { return loc()->isShufflingProcess; }, 5));
    EXPECT_EQ(left(), 5);
    EXPECT_FALSE(loc()->levelProgress->resourceIsOut);
}

TEST_F(LevelEndTest, TheTimeRunsFromTheFirstMoveAndLetsASwapFinish) {
    openPocket(0, 4, FREE_LEVEL, 15);
    // Five seconds without a move cost nothing, as the time starts with the first one.
    run(5);
    EXPECT_EQ(left(), 15);
    playPocket();
    ASSERT_TRUE(host().runUntil([] { return loc()->levelProgress->counter() < 0.15; }, 15));
    // Begins a swap just before the time ends. The time is out 0.3 seconds later, but the defeat
    // waits until the swap is over.
    swipe({0, 2}, {0, 3});
    run(0.3);
    EXPECT_TRUE(loc()->levelProgress->resourceIsOut);
    EXPECT_FALSE(loc()->isPreDefeated);
    run(0.4);
    ASSERT_TRUE(loc()->isPreDefeated);

    buyContinue();
    settle();
    // For a level on time the continue gives 30 seconds instead of five moves.
    EXPECT_EQ(left(), 30);
}

TEST_F(LevelEndTest, TimeThatRunsOutDuringAShuffleEndsTheShuffling) {
    openPocket(0, 4, FREE_LEVEL, 2);
    removeBomb();
    playPocket();
    EXPECT_TRUE(loc()->isShufflingProcess);
    EXPECT_TRUE(host().runUntil([] { return loc()->isPreDefeated; }, 3));
    EXPECT_FALSE(loc()->isShufflingProcess);
}

TEST_F(LevelEndTest, GoalsThatABoosterFromTheBarCompletedWinWhenTheTimeRunsOut) {
    openPocket(0, 4, FREE_LEVEL, 2);
    playPocket();
    // The pocket gave three of the four red tiles. This one is the fourth, and the booster from
    // the bar collects it.
    paint({{0, 3}}, 1);
    tap(*loc()->bonusIcon[0]->content);
    tapAt({0, 3});
    run(2.1);
    EXPECT_TRUE(loc()->isCompleted);
    EXPECT_FALSE(loc()->isPreDefeated);
}

TEST_F(LevelEndTest, LeavingInTheMiddleOfAWaveCreditsAndSendsNothing) {
    Rows rows = filled(9, 9);
    rows[4][4] = TILE_CROSS;
    openStriped(levelOf(rows));
    // Holds the old board, so it can still be read after the next level has replaced it.
    const auto board = shared(loc());
    const auto moves = counted(board->moveEvent);
    tapAt({4, 4});
    tapAt({4, 4});
    run(0.5);
    const int score = board->currentScore();
    openBuiltIn(1);
    run(1);
    EXPECT_EQ(board->currentScore(), score);
    EXPECT_EQ(*moves, 0);
    EXPECT_EQ(loc()->currentScore(), 0);
}

TEST_F(LevelEndTest, ThePauseAndTheShopFreezeTheBoardUntilTheyClose) {
    for (const bool isShop : {false, true}) {
        openPocket(5, 4);
        swipe({3, 0}, {3, 1});
        if (isShop) {
            // With none left in the bank, a tap on the icon opens the shop instead of taking the
            // booster.
            BonusesBank::bomb2Count() = 0;
            tap(*loc()->bonusIcon[1]->content);
        } else {
            loc()->pauseEvent.dispatch();
        }
        // Taken while the swap is under way, so a tile that moved on during the next two seconds
        // would show.
        const Point place = tileAt({3, 0})->content->position();
        run(2);
        EXPECT_TRUE(tileAt({3, 0})->content->position() == place);

        const std::shared_ptr<Dialog> dialog = screen().dialogs().at(0);
        EXPECT_TRUE(dialog == (isShop ? std::shared_ptr<Dialog>(screen().getDialog<BoosterShopDialog>())
                                      : screen().getDialog<PauseDialog>()));
        dialog->removeEvent.dispatch();
        run(1);
        // The frozen swap went on after the dialog closed, and its move was counted once.
        EXPECT_EQ(left(), 4);
    }
}

TEST_F(LevelEndTest, ABoosterFromTheBarReplacesAPlainTileAndCostsNoMove) {
    openPocket(5, 4);
    const auto tapIcon = [this](int index) { tap(*loc()->bonusIcon.at(index)->content); };
    tapIcon(0);
    tapIcon(2);
    // While one booster is taken, a tap on another icon does not switch to it. The first must be
    // put back by a second tap on its own icon.
    EXPECT_EQ(loc()->takenBombNum, 1);
    tapIcon(0);
    tapIcon(2);
    tapAt({2, 0});
    tapAt({0, 0});
    // Neither the rock nor the bomb on the board is a plain tile, so the booster stays in hand.
    EXPECT_EQ(loc()->takenBombNum, 3);

    tapAt({3, 0});
    EXPECT_EQ(codeAt({3, 0}), TILE_COLOR);
    EXPECT_EQ(loc()->takenBombNum, GameLocation::NO_BOMB);
    EXPECT_EQ(loc()->bomb3Used, 1);
    // The red tile that the booster replaced counts towards its goal.
    EXPECT_EQ(collected("Tile1"), 1);
    EXPECT_EQ(left(), 5);
    restart();
    EXPECT_EQ(BonusesBank::bomb3Count(), 1);
}

} // namespace
} // namespace pelmora
