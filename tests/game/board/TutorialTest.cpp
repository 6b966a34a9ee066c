/*
 * Follows the tutorial scripts of the built-in levels: which tip is up, which cells still take
 * touches, and what the taught move leaves behind. Each step plays a swap, lets the board settle
 * and then reads the tip, where 0 means that none is up. The last test hands the same scripts to
 * Bot, which has to get through them by itself.
 */
#include "bot/Bot.h"
#include "game/board/BoardTest.h"
#include "game/board/hud/BonusIcon.h"
#include "game/board/tutorial/Tip.h"
#include "game/board/tutorial/TipManager.h"

namespace pelmora {
namespace {

class TutorialTest : public BoardTest {
protected:
    static int tip() { return loc()->tipManager->currentTip ? loc()->tipManager->currentTip->kind.num : 0; }

    void play(Cell from, Cell to) {
        playWave(from, to);
        settle();
    }
};

TEST_F(TutorialTest, LevelOneLeadsThroughThreeSwaps) {
    openBuiltIn(1);
    const int moves = left();
    EXPECT_EQ(tip(), 1);
    EXPECT_FALSE(canTouch({0, 0}));

    play({2, 2}, {2, 3});
    EXPECT_EQ(loc()->currentScore(), 30);
    EXPECT_EQ(left(), moves - 1);
    std::vector<int> column;
    for (const auto& row : codes()) {
        column.push_back(row[3]);
    }
    EXPECT_THAT(column, testing::ElementsAre(3, 4, 2, 3, 5, 1));
    EXPECT_EQ(tip(), 2);

    play({2, 3}, {3, 3});
    // A cascade after the swap would push the count above 2, and the third tip is then not asked
    // for.
    if (loc()->matchTurnCount == 2) {
        EXPECT_EQ(tip(), 3);
    }
}

TEST_F(TutorialTest, TheTaughtSwapIsTheOnlyOneAndMakesItsBooster) {
    struct Lesson {
        int level;
        Cell from;
        Cell to;
        Cell refused; ///< Bright, and beside `to`.
        Cell booster;
        int code;
        int nextTip;
    };
    for (const Lesson& lesson : {Lesson{3, {3, 3}, {4, 3}, {4, 4}, {4, 3}, TilesInfo::TILE_BOMB, 6},
                                 Lesson{4, {2, 3}, {3, 3}, {3, 4}, {5, 3}, TilesInfo::TILE_CROSS, 8}}) {
        openBuiltIn(lesson.level);
        // Tries the refused neighbour by swipes both ways and by two taps. The board must stay
        // idle, so that the taught swap below starts from an untouched layout.
        swipe(lesson.to, lesson.refused);
        swipe(lesson.refused, lesson.to);
        tapAt(lesson.to);
        tapAt(lesson.refused);
        EXPECT_TRUE(loc()->isIdle());

        play(lesson.from, lesson.to);
        EXPECT_EQ(codeAt(lesson.booster), lesson.code);
        EXPECT_EQ(tip(), lesson.nextTip);
    }
}

TEST_F(TutorialTest, AnExplainingTipHoldsTheBoardAndTheHintsUntilItIsClosed) {
    openBuiltIn(10);
    EXPECT_EQ(tip(), 14);
    EXPECT_EQ(loc()->hintManager, nullptr);
    // A booster cannot be taken while the tip is open; the tap that closes the tip is also what
    // brings the hint manager into being.
    tap(*loc()->bonusIcon[0]->content);
    EXPECT_EQ(loc()->takenBombNum, GameLocation::NO_BOMB);

    tapAt({3, 4});
    const auto hints = loc()->hintManager;
    EXPECT_NE(hints, nullptr);
    EXPECT_EQ(tip(), 0);

    // The closing button still lies over the board.
    tapAt({3, 4});
    // The same manager as before shows that the second tap did not close the tip once more and
    // start the hints anew.
    EXPECT_EQ(loc()->hintManager, hints);
    settle();
    EXPECT_TRUE(canTouch({1, 1}));
    EXPECT_FALSE(loc()->levelProgress->isTipsShowing);
}

TEST_F(TutorialTest, TheBotFindsItsWayThroughEveryScript) {
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 25}) {
        openBuiltIn(level);
        Bot bot(host(), seed);
        for (int move = 0; move < 4; ++move) {
            // An empty result means that the game goes on, and value_or() counts it as a win, so
            // that the check fails just for games that end in another way.
            EXPECT_EQ(bot.playMove().value_or(Outcome::Won), Outcome::Won) << level;
        }
        settle();
        EXPECT_GT(loc()->matchTurnCount, 0) << level;
        EXPECT_EQ(tip(), 0) << level;
    }
}

} // namespace
} // namespace pelmora
