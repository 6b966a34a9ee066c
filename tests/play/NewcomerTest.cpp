/*
 * Plays from a first launch through twelve levels to a restart, then compares the save from before
 * and after. winLevel lets a bot play and starts again after a defeat, while wasteTheMoves loses
 * on purpose to reach the offers that follow. A frame listener gathers texts during levels, so
 * tips can be checked long after they have gone. The steps build on each other: the expected
 * diamonds, bombs and dialogs hold only if all earlier steps ran in this order.
 */
#include "bot/BoardTouches.h"
#include "bot/Bot.h"
#include "display/Display.h"
#include "driver/Scene.h"
#include "game/board/GameLocation.h"
#include "game/ui/Language.h"
#include "support/PlayTest.h"

namespace pelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A new player's first evening, by touches alone.
class NewcomerTest : public PlayTest {
protected:
    // Reads what was flushed to the store, not what the game holds in memory. A key that is
    // missing or not a number makes value() throw, which fails the test.
    int saved(const char* key) { return saveStore().flushed[key].asInt().value(); }
    bool isOpen(const char* dialog) { return std::ranges::count(dialogs(), dialog) > 0; }

    void noteTextsFromNowOn() {
        display().enterFrameEvent.addListener([this, frame = 0]() mutable {
            // Looks at every sixth frame, and only while there is a board, so a text that shows
            // for less than six frames can be missed.
            if (++frame % 6 == 0 && loc() != nullptr) {
                const auto shown = Scene::look().texts;
                _textsSeen.insert(shown.begin(), shown.end());
            }
        });
    }

    void expectToHaveSeenTips(std::initializer_list<int> tips) {
        for (const int tip : tips) {
            const std::string text = Language::getText(fmt::format("TIP_TEXT{}_1", tip));
            // Compares only the first line of a tip; without a line break, find gives npos and
            // substr keeps the whole text.
            EXPECT_TRUE(_textsSeen.contains(text.substr(0, text.find('\n')))) << "tip " << tip;
        }
    }

    /// Waits for a level's result, closing an ad that comes with it.
    void waitForResult() {
        play("settle; wait 1");
        while (sheet() != nullptr) {
            play("choose 1; settle");
        }
    }

    /// Plays the running level, again if need be, until it is won; then goes on to the map.
    void winLevel() {
        // Each attempt makes a new bot with the attempt's number. Its moves end when a dialog
        // opens or playMove returns true; whether the level was won is then read from the dialog,
        // not from the bot.
        for (int attempt = 0; attempt < 20; ++attempt) {
            // With a pause to look after each move, as the tips need.
            for (Bot bot(host(), static_cast<std::uint64_t>(attempt)); dialogs().empty() && !bot.playMove();) {
                play("settle");
            }
            waitForResult();
            if (isOpen("CompleteDialog")) {
                play("tap nextLevelSign; settle; wait 3; settle");
                return;
            }
            giveUpAndStartAgain();
        }
        FAIL() << "level " << appData().levelNum << " was never won";
    }

    void giveUpAndStartAgain() {
        // This offer comes first only in some defeats; closing it leads to the defeat dialog,
        // where the restart begins.
        if (isOpen("PreDefeatDialog")) {
            play("tap btn_close2");
            waitForResult();
        }
        ASSERT_THAT(dialogs(), ElementsAre("DefeatDialog"));
        play("tap restartSign; settle; tap PlayIcon; settle");
    }

    /// Makes the least useful move each time, until the moves are spent.
    void wasteTheMoves() {
        while (dialogs().empty()) {
            const auto moves = rateMoves(BoardView::of(*loc()));
            // False sorts before true, so swaps between two cells come before moves that stay on
            // one cell, and the lowest value decides among equals. A swap worth 10 is thus taken
            // before a one-cell move worth 2.
            const Move move = std::ranges::min(moves, {}, [](const RatedMove& rated) {
                                  return std::pair(rated.move.from == rated.move.to, rated.value);
                              }).move;
            swipeCells(host(), move.from, move.to);
            play("settle");
        }
        ASSERT_THAT(dialogs(), ElementsAre("PreDefeatDialog"));
    }

    void useABomb() {
        const int stock = saved("bomb1Count");
        const BoardView view = BoardView::of(*loc());
        for (const Cell cell : view.squares.cells()) {
            // The first square that can move and holds a tile number up to 7 is bombed. If there
            // is none, no bomb is spent and the stock check below fails.
            if (view.squares.at(cell).canMove() && view.squares.at(cell).tileNum <= 7) {
                play(fmt::format("tap bomb1; cell {} {}; settle", cell.i, cell.j));
                break;
            }
        }
        EXPECT_EQ(saved("bomb1Count"), stock - 1);
    }

private:
    std::set<std::string> _textsSeen;
};

TEST_F(NewcomerTest, FromTheFirstLaunchThroughTwelveLevelsToARestartWithEverythingKept) {
    launch(Privacy::NotAccepted);
    noteTextsFromNowOn();
    play("settle");
    ASSERT_EQ(state()["sheet"]["title"], "Important");
    play("choose 1; settle; choose 2; settle; tap Play; settle");
    ASSERT_EQ(screenName(), "storyScreen");
    play("tap Next; wait 50; settle");

    ASSERT_EQ(screenName(), "levelScreen");
    winLevel();
    play("tap closeSign; settle"); // The tip about diamonds.
    for (int level = 2; level <= 10; ++level) {
        ASSERT_THAT(dialogs(), ElementsAre("PreLevelDialog")) << "before level " << level;
        play("tap PlayIcon; settle");
        winLevel();
    }

    ASSERT_THAT(dialogs(), ElementsAre("SmartDailyBonusDialog"));
    EXPECT_EQ(saved("diamondCount"), 32);
    play("tap btn_close2; settle; tap level 11; settle; tap PlayIcon; settle");
    winLevel();
    expectToHaveSeenTips({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17});

    ASSERT_THAT(dialogs(), ElementsAre("PreLevelDialog", "PreboosterTipDialog"));
    play("tap AddBoostersBtn_PreLevelMc; settle; tap PlayIcon; settle");
    EXPECT_EQ(saved("prebooster1Count"), 1);
    wasteTheMoves();
    giveUpAndStartAgain();
    wasteTheMoves();
    play("tap Play on for; settle; wait 3; settle");
    // The second defeat is bought off instead of restarted, which gives five more moves.
    EXPECT_EQ(state()["board"]["left"], 5);

    useABomb();
    useABomb();
    play("tap bomb1; settle; tap 9; settle");
    EXPECT_EQ(saved("bomb1Count"), 3);
    // Playing on and the new bombs cost 9 each, so 32 diamonds become 14.
    EXPECT_EQ(saved("diamondCount"), 32 - 9 - 9);
    play("tap btn_close2; settle");
    winLevel();

    while (!dialogs().empty()) {
        play("tap btn_close2; settle");
    }
    play("tap settingsIcon; settle; tap flagUS; settle");
    EXPECT_THAT(texts(), Contains("Українська"));
    const Value before = saveStore().flushed;

    restart();
    play("settle");
    const Value after = state()["save"];
    for (const char* key : {"maxDoneLevel", "stars", "scores", "diamondCount", "bomb1Count", "prebooster1Count",
                            "smartDailyBonusIndex", "currLanguage"}) {
        // Without this check, a key missing both before and after the restart would count as kept.
        EXPECT_FALSE(after[key].isNull()) << key;
        EXPECT_EQ(after[key], before[key]) << key;
    }
    EXPECT_EQ(after["maxDoneLevel"], 12);
    // No sheet means that the privacy questions are not asked twice. The Ukrainian button below
    // shows that the saved language is also in use, not just stored.
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_THAT(buttons(), Contains("Грати"));
    EXPECT_THAT(dialogs(), IsEmpty());
}

} // namespace
} // namespace pelmora
