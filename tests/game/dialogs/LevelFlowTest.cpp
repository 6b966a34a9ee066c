/*
 * Follows a level from the dialog before it, through winning, losing, continuing or pausing, to
 * the screen that comes next. The fixture's win() and runOut() bring a level to its end without
 * playing it, and the tests then press buttons and compare dialogs, counters and saved values. One
 * plain test checks goalsOf, which needs no running game.
 */
#include "DialogsTest.h"
#include "game/board/hud/TaskPanel.h"
#include "game/dialogs/level/Goals.h"
#include "game/dialogs/level/PreLevelDialog.h"

namespace pelmora {

namespace {

constexpr const char* BOMB_TOGGLE = "AddBoostersBtn_PreLevelMc";
constexpr const char* COLOR_TOGGLE = "AddBoosters2Btn_PreLevelMc";

class LevelFlowTest : public DialogsTest {
protected:
    void SetUp() override { start(); }

    void win(int levelNum) {
        enterLevel(levelNum);
        for (const auto& goal : loc()->taskPanels) {
            // Fills every goal at once, so that the check below finds the level complete.
            goal->setGrabbedValue(goal->goalValue());
        }
        loc()->checkOnComplete();
        // Waits until the complete dialog is the only one open, for 30 seconds at most.
        host().runUntil([&] { return dialogs() == std::vector<std::string>{"CompleteDialog"}; }, 30);
        run(2);
    }

    void runOut(int levelNum) {
        enterLevel(levelNum);
        // Uses up the moves or the time first, and then reports the loss that would follow from
        // it.
        loc()->levelProgress->spentProgress();
        loc()->onPreDefeat();
        run(3);
    }
};

TEST(GoalsTest, AreThoseThatTheBoardWillHave) {
    // Colour goals are named by their place counted from 1, so the 12 in the second place becomes
    // Tile2. Places with 0 give no goal.
    LevelData level{.tileMatrix = {{1, 3, 33}, {15, 16, 6}}, .colorTargets = {0, 12, 0, 7}, .dropDown = 2};
    EXPECT_THAT(goalsOf(level),
                ElementsAre(Goal{"Tile2", 12}, Goal{"Tile4", 7}, Goal{"match1Back", 2}, Goal{"dropDown1", 4}));

    // With plain cells the last two goals vanish, although dropDown is still 2, so both depend on
    // what the cells hold.
    level.tileMatrix = {{1, 1, 1}};
    EXPECT_THAT(goalsOf(level), ElementsAre(Goal{"Tile2", 12}, Goal{"Tile4", 7}));
}

TEST_F(LevelFlowTest, BoostersAreOfferedWhereTheBoardCanTakeThem) {
    appData().wasPreboosterTipShown = true;
    for (const auto& [level, isOffered] :
         {std::pair{11, false}, {12, true}, {37, false}, {1803, false}, {1826, false}}) {
        // Set before each opening to show that the dialog clears a choice left from earlier,
        // whether or not it offers boosters.
        appData().isPrebooster2Chosen = true;
        open<PreLevelDialog>(level);
        EXPECT_EQ(std::ranges::count(buttons(), BOMB_TOGGLE), isOffered) << level;
        EXPECT_FALSE(appData().isPrebooster2Chosen) << level;
        closeTopDialog();
    }
}

TEST_F(LevelFlowTest, TheTipLeavesOnlyTheBombTouchableAndGoesAtItsTouch) {
    PreLevelDialog::openInLevel(14, [] {});
    run(2);
    EXPECT_THAT(dialogs(), ElementsAre("PreLevelDialog", "PreboosterTipDialog"));
    // The tip counts as shown as soon as it appears, before the bomb is touched.
    EXPECT_EQ(saved("wasPreboosterTipShown"), Value(true));
    EXPECT_ANY_THROW(press("PlayIcon"));
    EXPECT_ANY_THROW(press(COLOR_TOGGLE));

    press(BOMB_TOGGLE);
    EXPECT_THAT(dialogs(), ElementsAre("PreLevelDialog"));
    EXPECT_EQ(appData().prebooster1Count, 2);
    press("PlayIcon");
    EXPECT_EQ(screenName(), "levelScreen");
    // The touch on the tip has also chosen the bomb, so starting the level takes one of the two.
    EXPECT_EQ(std::pair(loc()->prebooster1Used, appData().prebooster1Count), std::pair(1, 1));
}

TEST_F(LevelFlowTest, ATipDoesNotOutliveADialogThatIsClosedAtOnce) {
    // Opened directly, because open() would run long enough for the tip to appear. The two seconds
    // in closeTopDialog() then give a tip still pending the time to show itself.
    screen().openDialog<PreLevelDialog>(14);
    run(0.35);
    closeTopDialog();
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(LevelFlowTest, AGainedBoosterIsChosenOnlyWhileItsDialogIsOpen) {
    appData().wasPreboosterTipShown = true;
    appData().prebooster1Count = appData().prebooster2Count = 0;
    // Exactly the price, as the count saved below is 0.
    setDiamonds(19, 19);
    const auto dialog = open<PreLevelDialog>(14);
    press(COLOR_TOGGLE);
    EXPECT_THAT(buttons(), Not(Contains("Get one free")));
    press("Get it for");
    EXPECT_THAT(dialogs(), ElementsAre("PreLevelDialog"));
    EXPECT_TRUE(appData().isPrebooster2Chosen);
    EXPECT_EQ(saved("prebooster2Count"), Value(3));
    EXPECT_EQ(saved("diamondCount"), Value(0));

    press(BOMB_TOGGLE);
    press("Get one free");
    // Closes the dialog before the request for the free booster is answered. The booster must
    // still be saved, but not chosen for a level whose dialog is gone.
    dialog->close();
    run(1);
    choose(1);
    run(1);
    EXPECT_EQ(saved("prebooster1Count"), Value(1));
    EXPECT_FALSE(appData().isPrebooster1Chosen);
    EXPECT_FALSE(appData().isPrebooster2Chosen);
}

TEST_F(LevelFlowTest, NextWalksToANewLevelAndOffersAKnownOneAtOnce) {
    appData().maxDoneLevel = 7;
    win(8);
    EXPECT_EQ(saved("maxDoneLevel"), Value(8));
    EXPECT_THAT(buttons(), Contains("Connect"));
    press("nextLevelSign");
    EXPECT_EQ(std::pair(screenName(), appData().levelNum), std::pair(std::string("levelPack"), 9));

    win(6);
    EXPECT_THAT(buttons(), Contains("Rate the game"));
    press("nextLevelSign");
    EXPECT_THAT(texts(), Contains("Level 7"));
    // The level number changes only when play is pressed, not when the next level is offered.
    EXPECT_EQ(appData().levelNum, 6);
    press("PlayIcon");
    EXPECT_EQ(std::pair(loc()->isCompleted, appData().levelNum), std::pair(false, 7));
}

TEST_F(LevelFlowTest, AnEarlyLevelIsLostWithoutAnOfferAndCanBeTriedAgain) {
    runOut(5);
    EXPECT_THAT(dialogs(), ElementsAre("DefeatDialog"));
    EXPECT_EQ(appData().loses.ofLevel(5), 1);
    press("restartSign");
    EXPECT_THAT(dialogs(), ElementsAre("PreLevelDialog"));
    press("PlayIcon");
    EXPECT_FALSE(loc()->isDefeated);
}

TEST_F(LevelFlowTest, AContinueIsPaidOnlyFromWhatTheCloudConfirms) {
    // The device shows enough for the price of 9 but the cloud does not, so the cloud's 4 must
    // decide.
    setDiamonds(12, 4);
    runOut(14);
    play("network off");
    play("tap Play on for; wait 1");
    EXPECT_THAT(dialogs(), ElementsAre("PreDefeatDialog", "NoInternetDialog"));
    // Without a network nothing is taken and the offer stays open.
    EXPECT_EQ(appData().diamondCount, 12);

    play("network on; wait 3");
    press("Play on for");
    EXPECT_THAT(dialogs(), ElementsAre("PreDefeatDialog", "DiamondsDialog"));
    EXPECT_EQ(appData().diamondCount, 4);
    // The level still waits for an answer, so the same offer can be paid below.
    EXPECT_TRUE(loc()->isPreDefeated);

    closeTopDialog();
    setDiamonds(9, 9);
    play("tap Play on for; wait 6");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(appData().diamondCount, 0);
    EXPECT_EQ(loc()->continuesUsed, 1);
    EXPECT_EQ(loc()->levelProgress->counter(), 5);
    EXPECT_TRUE(loc()->isIdle());
}

TEST_F(LevelFlowTest, AContinueOnATimedLevelBuysThirtySeconds) {
    // Entry 13 is level 14. It has to change before runOut() enters the level.
    auto& level = appData().playableLevelsData.at(13);
    level.time = 90;
    level.moves = 0;
    runOut(14);
    EXPECT_THAT(texts(), Contains("Time's up"));
    play("tap Play on for");
    // Waits for the refill to begin and then to end. The second wait alone would be over at once,
    // before the refill had started.
    host().runUntil([] { return loc()->levelProgress->isRecasting(); });
    host().runUntil([] { return !loc()->levelProgress->isRecasting(); });
    EXPECT_NEAR(loc()->levelProgress->counter(), 30, 1);
    // The 30 diamonds of a new player less the price of 9.
    EXPECT_EQ(appData().diamondCount, 21);
}

TEST_F(LevelFlowTest, GivingUpLosesTheLevel) {
    runOut(14);
    closeTopDialog();
    EXPECT_THAT(dialogs(), ElementsAre("DefeatDialog"));
    closeTopDialog();
    EXPECT_EQ(screenName(), "levelPack");
    EXPECT_EQ(appData().loses.ofLevel(14), 1);
}

TEST_F(LevelFlowTest, ThePauseStepsTheHintTimeAndLeadsBackOrToANewTry) {
    appData().wasPreboosterTipShown = true;
    enterLevel(14);
    press("pause_icon");
    // The button is found by the label it shows, so each press also proves the step before it.
    // After 8 seconds comes Off, which is saved as -1.
    for (const char* shown : {"3 sec", "5 sec", "8 sec"}) {
        press(shown);
    }
    EXPECT_EQ(saved("hintTime"), Value(-1));
    press("PlayIcon");
    EXPECT_FALSE(loc()->isPaused);

    press("pause_icon");
    EXPECT_THAT(buttons(), Contains("Off"));
    press("restartSign");
    EXPECT_THAT(dialogs(), ElementsAre("PreLevelDialog"));
    // The old level stays paused behind the dialog, and closing that dialog leads to the map
    // instead of back to it.
    EXPECT_TRUE(loc()->isPaused);
    closeTopDialog();
    EXPECT_EQ(screenName(), "levelPack");
}

} // namespace

} // namespace pelmora
