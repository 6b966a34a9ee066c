/*
 * Tests how the application treats a level in play: pausing it around absences and the exit
 * question, and recording wins and losses. Each test starts on a level screen, and results are set
 * directly on the board instead of being played out. The calculators then write the saved lists
 * and send a record to the cloud, and the tests read both. Pausing is judged by two separate
 * states, the paused flag of the location and whether the engine runs.
 */
#include "game/app/rewards/LevelResults.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/screens/LevelScreen.h"
#include "game/ui/Dialog.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

/// What the application does with a running board.
class RunningBoardTest : public GameTest {
protected:
    /// Past the tutorial.
    static constexpr int LEVEL = 30;

    void SetUp() override {
        boot();
        appData().levelNum = LEVEL;
        goTo<LevelScreen>();
    }

    // Sets the outcome by hand and lets the calculator do what it does at the end of a level. The
    // score must be in place first, because the calculator reads it from the location.
    static void win(int score, int stars) {
        loc()->setCurrentScore(score);
        loc()->levelProgress->starCount = stars;
        WinDataCalculator calculator;
        calculator.calculateAndWriteData();
        EXPECT_EQ(calculator.levelScore(), score);
    }

    Value lastRecordOf(const std::string& className) {
        // Gives the request time to go out. With none sent the result is an empty value, so a
        // field comparison fails instead of crashing.
        run(1);
        const auto sent = requestsTo("classes/" + className);
        return sent.empty() ? Value() : *valueFromJson(sent.back().body);
    }

    // Reads the flushed store, not the data in memory, so a result that was not saved is noticed.
    // Level 30 is at index 29.
    int saved(const char* list) { return *saveStore().flushed[list].asList()->at(LEVEL - 1).asInt(); }
};

TEST_F(RunningBoardTest, ALevelComesBackFromTheBackgroundPaused) {
    int pauses = 0;
    loc()->pauseEvent.addListener([&] { ++pauses; });
    for (int absence = 0; absence < 2; ++absence) {
        host().goToBackground();
        host().comeToForeground();
        EXPECT_TRUE(loc()->isPaused);
    }
    // The second absence finds the level already paused, so it must not announce the pause, and
    // open its dialog, again.
    EXPECT_EQ(pauses, 1);
}

TEST_F(RunningBoardTest, TheExitQuestionLeavesTheBoardAsItFoundIt) {
    // The cases run on one board and build on each other: the engine stopped in the second is
    // still stopped when the third pauses the level.
    for (const auto& [wasPaused, wasRunning] : {std::pair{false, true}, {false, false}, {true, false}}) {
        if (wasPaused) {
            loc()->onSetPaused();
        } else if (!wasRunning) {
            engine()->stop();
        }
        host().pressKey("back");
        EXPECT_TRUE(loc()->isPaused);
        host().pressKey("back");
        run(1);
        // Closing the question restores both states separately. Simply resuming would start an
        // engine that had been stopped for another reason.
        EXPECT_EQ(loc()->isPaused, wasPaused);
        EXPECT_EQ(engine()->isRunning(), wasRunning);
    }
}

TEST_F(RunningBoardTest, APauseThatEndsBehindTheExitQuestionDoesNotLetTheLevelRun) {
    loc()->pauseEvent.dispatch();
    screen().dialogs().back()->close();
    run(0.2);
    // The pause dialog is still on its way out here. When it finishes, the exit question is the
    // one dialog left and must go on holding the level.
    host().pressKey("back");
    run(1);
    ASSERT_EQ(screen().getDialogCount(), 1);
    EXPECT_TRUE(loc()->isPaused);
    EXPECT_FALSE(engine()->isRunning());

    host().pressKey("back");
    run(1);
    EXPECT_FALSE(loc()->isPaused);
    EXPECT_TRUE(engine()->isRunning());
}

TEST_F(RunningBoardTest, LossesCountUntilAWinAndOnlyTheBestResultIsKept) {
    FailuresDataCalculator().calculateFailure();
    FailuresDataCalculator().calculateFailure();
    EXPECT_EQ(saved("loses"), 2);
    EXPECT_EQ(lastRecordOf("Failures")["fuuu"], Value(0));

    loc()->prebooster2Used = 1;
    loc()->levelProgress->progressLeft = 2.5;
    win(900, 2);
    const Value victory = lastRecordOf("Victories");
    // The record carries the two losses before the win. The 2.5 left over is sent as 3, and
    // prebooster2Used appears under bomb3_pl.
    for (const auto& [field, value] : {std::pair{"loses", 2}, {"leftMoves", 3}, {"bomb3_pl", 1}, {"levelMode", 1}}) {
        EXPECT_EQ(victory[field], Value(value)) << field;
    }

    win(500, 1);
    // The weaker second win changes neither score nor stars, and winning has reset the losses to
    // 0.
    EXPECT_EQ(std::make_tuple(saved("scores"), saved("stars"), saved("loses")), std::make_tuple(900, 2, 0));
    EXPECT_EQ(saveStore().flushed["maxDoneLevel"], Value(LEVEL));
}

TEST_F(RunningBoardTest, ALossCountsOnTopOfAnAbsurdSavedCount) {
    Value::List loses(AppData::LEVEL_COUNT, 0);
    // No integer can hold 1e300. The count must stay large when one more loss is added, instead of
    // wrapping round to a negative number or starting again.
    loses[LEVEL - 1] = 1e300;
    appData().setSavedField("loses", loses);
    FailuresDataCalculator().calculateFailure();
    EXPECT_GT(saved("loses"), 1'000'000);
}

TEST_F(RunningBoardTest, AChestLevelsWinLeavesTheProgressAlone) {
    appData().chestEventData->isEventLevelLaunched = true;
    FailuresDataCalculator().calculateFailure();
    win(900, 2);
    // In a chest level a win stores no score or stars and does not reset the losses, though a loss
    // is still counted.
    EXPECT_EQ(std::make_tuple(saved("scores"), saved("stars"), saved("loses")), std::make_tuple(0, 0, 1));
    EXPECT_EQ(appData().maxDoneLevel, 0);
    // The record sent for a chest level says three stars, whatever the board showed; here it
    // showed two.
    EXPECT_EQ(lastRecordOf("Victories")["stars"], Value(3));
}

} // namespace

} // namespace pelmora
