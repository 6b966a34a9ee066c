/*
 * Plays the chest event from the map: winning its levels for keys, paying for chests with them,
 * losing, and reaching the end of the event in awkward moments. The fixture silences other
 * prompts, and helpers open the map or the event and set how many moves the levels allow. Time is
 * advanced in two ways: "clock" jumps the wall clock by seconds, while "wait" lets frames and
 * animations run. Several tests restart the game to see that keys and prizes were saved before
 * their animations ended.
 */
#include "game/app/AppLayers.h"
#include "game/app/BonusesBank.h"
#include "game/board/GameModes.h"
#include "game/chest/map/MainDialogChestEvent.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/screens/map/LevelPack.h"
#include "support/ChestEventFixture.h"

namespace pelmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr const char* MAIN_DIALOG = "MainDialogChestEvent";
constexpr int FURTHEST_LEVEL = 20;

/// A player at level 20, to whom the map has nothing to say but about the chest event.
class ChestEventPlayTest : public ChestEventFixture {
protected:
    void SetUp() override {
        boot();
        play("settle");
        AppData& data = appData();
        // Set after the first start has settled. The flags below keep other dialogs and tips from
        // covering the event, and the push prompt is put off by 365 days.
        data.maxDoneLevel = FURTHEST_LEVEL;
        data.canShowFbDialog = false;
        data.sawDiamondTip = true;
        data.setNextPushNotShown(host().time().now() + Milliseconds{365} * 86'400'000);
    }

    void openMap() {
        // Marks the event's introduction as seen. Whatever else opens over the map is closed in
        // the loop, which relies on each such dialog having the same close button.
        appData().chestEventData->isTipsShowed = true;
        play("map; settle; wait 3");
        while (!dialogs().empty()) {
            play("tap btn_close2; settle");
        }
    }

    void openEvent() {
        openMap();
        play("tap icon_event_base; settle");
    }

    // Clearing the time leaves the moves as the limit: 200 are plenty for autoplay to win, and 1
    // makes a loss certain. All levels are changed, because the event draws its own from this
    // list.
    static void setMovesOfEveryLevel(int moves) {
        for (LevelData& level : appData().playableLevelsData) {
            level.time = 0;
            level.moves = moves;
        }
    }

    /// Touches the middle one of the three levels.
    void tapMiddleLevel() { play("tap 270 400"); }

    void winLevel() {
        // Expects the event's main dialog to be open, since it starts the level from there, and
        // stops at the completion dialog for the caller to dismiss.
        setMovesOfEveryLevel(200);
        play("tap base3; settle; autoplay; settle");
        ASSERT_THAT(dialogs(), ElementsAre("EventCompleteDialog"));
    }

    /// Bombs, cross bombs, colour bombs, diamonds and keys.
    static std::array<int, 5> belongings() {
        return {BonusesBank::bomb1Count(), BonusesBank::bomb2Count(), BonusesBank::bomb3Count(),
                bonusesBank().diamondCount(), ChestEventData::KeysCount()};
    }

    // Works from what the player owns at the moment of the call, so it has to be called before the
    // chest is opened. The gold chest costs three keys.
    static std::array<int, 5> afterGoldChest() {
        const auto [bombs, crossBombs, colorBombs, diamonds, keys] = belongings();
        return {bombs + 1, crossBombs + 1, colorBombs + 1, diamonds + 3, keys - 3};
    }

    // Looks for a text that is exactly this number, so 7 is not found in 71.
    bool shows(int number) { return std::ranges::count(texts(), std::to_string(number)) > 0; }
};

TEST_F(ChestEventPlayTest, FromTheWelcomeThroughThreeLevelsToTheGoldChest) {
    // The event is that of the default configuration.
    play("map; settle");
    ASSERT_THAT(dialogs(), ElementsAre("WelcomeDialogChestEvent"));
    play("tap Play; settle");
    for (int keys = 1; keys <= 3; ++keys) {
        ASSERT_THAT(dialogs(), ElementsAre(MAIN_DIALOG));
        winLevel();
        // The levels are won from the last to the first: key 1 belongs to index 2, key 2 to index
        // 1 and key 3 to index 0.
        EXPECT_EQ(appData().levelNum, currentChestEvent()->Levels().at(3 - keys));
        // The second tap comes while the first is still being answered, and one key is all the two
        // may bring.
        play("tap 100 800; tap 100 800; wait 2; settle");
        EXPECT_EQ(ChestEventData::KeysCount(), keys);
        EXPECT_FALSE(GameModes::isChestEvent());
    }
    EXPECT_THAT(texts(), Contains("found all three keys!"));
    // Levels won in the event add nothing to the stars, the score or the progress on the map.
    EXPECT_EQ(appData().getTotalStarCount(), 0);
    EXPECT_EQ(appData().getTotalScore(), 0);
    EXPECT_EQ(appData().maxDoneLevel, FURTHEST_LEVEL);

    // Numbers far apart, so that a match among the shown texts points to one counter: 41, 51 and
    // 61 are expected after the chest.
    BonusesBank::bomb1Count() = 40;
    BonusesBank::bomb2Count() = 50;
    BonusesBank::bomb3Count() = 60;
    const auto expected = afterGoldChest();
    // The last entry, the keys, is left out; only the four prizes are looked for on the screen.
    const std::vector counters(expected.begin(), expected.end() - 1);
    play("tap event_box3; wait 0.5; tap btn_close2; tap event_box1; wait 1");
    EXPECT_THAT(dialogs(), ElementsAre(MAIN_DIALOG)) << "nothing answers during the reveal";
    EXPECT_THAT(buttons(), IsEmpty());
    // The prize is booked as soon as the chest opens, while the shown counters wait for the
    // animation. A restart in between therefore loses nothing.
    EXPECT_EQ(belongings(), expected);
    EXPECT_TRUE(std::ranges::none_of(counters, [this](int count) { return shows(count); })) << "nothing has landed";
    play("wait 4");
    EXPECT_TRUE(std::ranges::all_of(counters, [this](int count) { return shows(count); }));
    EXPECT_THAT(requests,
                Contains(testing::Field(&WebRequest::body,
                                        AllOf(HasSubstr(R"("itemType":33)"), HasSubstr(R"("itemAmount":3)"),
                                              HasSubstr(R"("itemPType":71)"), HasSubstr(R"("location":15)")))));

    // All three keys are spent by now, so another chest leads to the dialog about missing keys.
    play("tap event_box1; settle");
    EXPECT_THAT(dialogs(), ElementsAre(MAIN_DIALOG, "NotEnoughKeysDialog"));
    // A copy, not a reference, because the restart below replaces the live data it is compared
    // with.
    const ChestEventSavableData record = *appData().chestEventData;

    restart();
    play("settle");
    EXPECT_EQ(belongings(), expected);
    EXPECT_EQ(*appData().chestEventData, record);
    openEvent();
    EXPECT_THAT(texts(), AllOf(Contains("found all three keys!"), Contains(StartsWith("11:5"))));
}

TEST_F(ChestEventPlayTest, TheIconCountsDownShowsTheNameAndGoesWithItsDialog) {
    EXPECT_THAT(configure(100)->Levels(), ElementsAre(15, 16, 17));
    openMap();
    // Configured a second time because opening the map has used up some time, and the hours count
    // back from now.
    configure(100);
    MainDialogChestEvent::open();
    // One second back makes up for the second of frames that follows, so the countdown reads
    // exactly twenty hours.
    host().time().moveClock(-1000);
    run(1.01);
    EXPECT_THAT(texts(), Contains("20:00:00"));
    EXPECT_EQ(flushedRecord().lastIterationPlay, 2);

    // 72'001 seconds are twenty hours and one second, just past the closing of the levels. The
    // icon then shows the event's name instead of a countdown.
    play("clock 72001; wait 1; settle");
    EXPECT_THAT(dialogs(), IsEmpty()) << "the end of the countdown closes the dialog";
    EXPECT_THAT(texts(), Contains("Treasure"));
    play("tap icon_event_base; settle");
    EXPECT_THAT(texts(), Contains("The levels are closed"));

    // Another 64'800 seconds, or 18 hours, and the icon goes too, along with the dialog opened
    // from it.
    play("clock 64800; wait 1.1");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(texts(), Not(Contains("Treasure")));
}

TEST_F(ChestEventPlayTest, TheDialogGoesWithTheIconAlsoAfterACloudMerge) {
    configure(60);
    openEvent();
    app().fbManager->facebookConnectedEvent.dispatch();
    app().fbManager->profilePictureLoadedEvent.dispatch();
    // Remembered so that the assertion below can prove that the score update really rebuilt the
    // map's overlay; without that the test would not cover the case it is for.
    const auto overlay = dynamic_cast<LevelPack&>(screen()).uiElements;
    cloudManager().scoresUpdatedEvent.dispatch();
    ASSERT_NE(dynamic_cast<LevelPack&>(screen()).uiElements, overlay);

    // Ten hours take the event from hour 60 to hour 70, when the icon disappears. The dialog has
    // to follow although its first icon was replaced.
    play("clock 36000; wait 1.1");
    EXPECT_THAT(dialogs(), Not(Contains(MAIN_DIALOG)));
}

TEST_F(ChestEventPlayTest, TheIconNeedsItsHoursAndItsLevel) {
    // Level 12 is enough and 11 is not. An hour before the start there is no icon, at hour 60 it
    // is still there, and at hour 70 it has gone.
    for (const auto& [hours, furthestLevel, isShown] :
         {std::tuple{1, 12, true}, {1, 11, false}, {-1, 12, false}, {60, 12, true}, {70, 12, false}}) {
        configure(hours);
        appData().maxDoneLevel = furthestLevel;
        openMap();
        const auto labels = buttons();
        // The icon's label is either the event's name or a countdown, which is recognised by its
        // colon.
        const bool hasIcon = std::ranges::any_of(labels, [](const std::string& label) {
            return label == "Treasure" || label.find(':') != std::string::npos;
        });
        EXPECT_EQ(hasIcon, isShown) << hours << " hours, level " << furthestLevel;
    }
}

TEST_F(ChestEventPlayTest, ALossWaitsAnHourAndASecondOneClosesTheLevel) {
    configure(1);
    openEvent();
    setMovesOfEveryLevel(1);
    tapMiddleLevel();
    tapMiddleLevel();
    play("settle; wait 1.5");
    // The try is already in the saved record while the level is being played, not just after it is
    // lost.
    EXPECT_EQ(flushedRecord().levelsData[1].playCount, 1) << "a double tap is one try";
    EXPECT_THAT(texts(), Contains("Win this level"));

    play("wait 5; tap pause_icon; settle; tap menuSign; settle; tap No; settle");
    EXPECT_THAT(dialogs(), ElementsAre("PauseDialog"));
    // Ten minutes pass inside the level before it is left. The wait still begins near a full hour,
    // so it is not counted from the start of the try.
    play("clock 600; tap menuSign; settle; tap Yes; settle");
    EXPECT_THAT(dialogs(), ElementsAre(MAIN_DIALOG));
    EXPECT_THAT(texts(), Contains(StartsWith("00:59:5"))) << "the wait runs from the loss";

    tapMiddleLevel();
    play("settle");
    EXPECT_THAT(dialogs(), ElementsAre(MAIN_DIALOG, "ChestEventLevelNotAvailableDialog"));
    // Once the hour is over, the notice about the wait closes by itself.
    play("clock 3600; wait 1; settle");
    EXPECT_THAT(dialogs(), ElementsAre(MAIN_DIALOG));

    tapMiddleLevel();
    play("settle; wait 1.5");
    EXPECT_THAT(texts(), Contains("Another try!"));
    play("autoplay; settle; tap btn_close2; settle");
    EXPECT_THAT(dialogs(), ElementsAre("PreDefeatDialog", "ChestEventPreDefeatExitDialog"));
    // Two hours are twice the wait after a first loss, yet the level stays closed, because a
    // second loss is final.
    play("tap Leave level; wait 1; settle; clock 7200; wait 1");
    tapMiddleLevel();
    play("settle");
    EXPECT_THAT(dialogs(), ElementsAre(MAIN_DIALOG, "ChestEventLevelFailedDialog"));
    EXPECT_EQ(ChestEventData::KeysCount(), 0);
}

TEST_F(ChestEventPlayTest, EndingTheGameInMidFlightLosesNeitherKeyNorPrize) {
    // An unusual number, so that 70 and 71 can be told apart from other texts on the screen.
    appData().chestEventData->goldKeysCount = 70;
    openEvent();
    winLevel();
    // Half a second after the tap the key is still on its way. The restart below must find it
    // booked even so.
    play("tap 100 800; wait 0.5");
    EXPECT_TRUE(shows(70) && !shows(71)) << "the counter waits for the key";

    restart();
    play("settle");
    EXPECT_EQ(ChestEventData::KeysCount(), 71);
    EXPECT_TRUE(flushedRecord().levelsData[2].isCompleted);
    EXPECT_FALSE(GameModes::isChestEvent());

    openEvent();
    const auto expected = afterGoldChest();
    // Stops in the middle of the reveal; the prize must already be in the saved data.
    play("tap event_box3; wait 1.2");
    restart();
    play("settle");
    EXPECT_EQ(belongings(), expected);
}

TEST_F(ChestEventPlayTest, AChestOpensAgainInTheSameDialogAndAfterAReset) {
    // The delay is in hours, so the 1800 seconds below are exactly the wait for this chest.
    configure(1, {{"chests_delay", 0.5}});
    appData().chestEventData->goldKeysCount = 4;
    openEvent();
    // The first opening takes one key, from 4 to 3. The second tap falls into the wait and costs
    // nothing.
    play("tap event_box1; wait 5; tap event_box1; wait 1");
    EXPECT_EQ(ChestEventData::KeysCount(), 3) << "the chest is waiting";

    play("clock 1800; wait 1; tap event_box1; wait 5");
    EXPECT_EQ(ChestEventData::KeysCount(), 2);
    EXPECT_THAT(texts(), Contains(StartsWith("00:29:5")));

    // Replaces the list while the dialog is open. A chest that had kept a reference to its old
    // entry would write the opening time to the wrong place.
    appData().chestEventData->chestsData = ChestEventSavableDataHelper::ClearEventChestsData();
    play("tap event_box2; wait 5");
    EXPECT_NE(flushedRecord().chestsData[1].lastOpenTime, "") << "the record is looked up on use";
    play("tap btn_close2; settle");
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(ChestEventPlayTest, TheEventMayEndAtAnyMomentOfAReveal) {
    // From the very start of the reveal to late in it, as the end of the event may interrupt any
    // stage.
    for (const double seconds : {0.0, 0.6, 1.5, 2.5}) {
        // Without a delay the same chest can be opened in every pass, and the keys are set back to
        // three each time.
        configure(60, {{"chests_delay", 0}});
        appData().chestEventData->goldKeysCount = 3;
        openMap();
        // The number of children before the dialog opens, to be found again once it has been
        // closed by the end of the event.
        const int countersOfTheMap = appLayers().diamond->numChildren();
        const auto expected = afterGoldChest();
        play("tap icon_event_base; settle; tap event_box3");
        run(seconds);
        // Ten hours move the event from hour 60 to hour 70, when its icon and dialog have to go.
        play("clock 36000; wait 1.05");
        EXPECT_THAT(dialogs(), IsEmpty());
        EXPECT_EQ(appLayers().diamond->numChildren(), countersOfTheMap) << "neither blocker nor keys counter stays";
        play("wait 4");
        // The interrupted reveal neither loses the prize nor pays it twice, and the map's own
        // counter ends on the right number.
        EXPECT_EQ(belongings(), expected);
        EXPECT_TRUE(shows(bonusesBank().diamondCount())) << "the map's counter after " << seconds << " s";
    }
}

} // namespace
} // namespace pelmora
