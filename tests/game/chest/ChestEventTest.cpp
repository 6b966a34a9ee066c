/*
 * Checks the rules of the chest event by placing the clock and reading what the event makes of it:
 * the running iteration, the waits of levels and chests, the key count and the saved record.
 * configure() takes the hours since the event's start and optional changes to its settings, and
 * gives null when the settings cannot work. Calling it again stands for a refresh at another time,
 * while the saved progress stays. flushedRecord() shows what has been saved, so tests compare it
 * before and after a step.
 */
#include "game/chest/ChestsConfig.h"
#include "support/ChestEventFixture.h"

#include <cmath>

namespace pelmora {
namespace {

using testing::ElementsAre;

/// The event's rules, without its dialogs.
class ChestEventTest : public ChestEventFixture {
protected:
    void SetUp() override { boot(); }

    static EventLevelData& level(int index) { return *ChestEventData::GetEventLevelDataByIndex(index); }
    static EventChestData& chest(int index) { return *ChestEventData::GetEventChestDataByIndex(index); }

    // Negative minutes set the clock back.
    void passMinutes(int minutes) { host().time().moveClock(minutes * Milliseconds{60'000}); }
};

// An iteration takes 72 hours: 48 in which the event runs and 24 of pause. At 100 hours the second
// one is 28 hours old, which leaves 20 to its end and 44 to the next. The end itself, hour 48,
// still counts as running. The icon stays into the pause and goes when 6 hours are left. Odd
// iterations play levels 12 to 14 and even ones 15 to 17.
TEST_F(ChestEventTest, TheClockDecidesTheIterationItsTimesAndItsLevels) {
    constexpr double SECOND = 1.0 / 3600;
    struct Case {
        double hoursSinceStart;
        int iteration;
        bool isValid;
        double hoursLeft;
        double hoursToNext;
        bool hasIcon;
        int firstLevel;
    };
    for (const Case& expected : {
             Case{0, 1, true, 48, 72, true, 12},
             Case{48, 1, true, 0, 24, true, 12},
             Case{48 + SECOND, 1, false, 0, 24 - SECOND, true, 12},
             Case{66 - SECOND, 1, false, 0, 6 + SECOND, true, 12},
             Case{66, 1, false, 0, 6, false, 12},
             Case{72, 2, true, 48, 72, true, 15},
             Case{100, 2, true, 20, 44, true, 15},
             Case{144, 3, true, 48, 72, true, 12},
             Case{72 * 1001 + 48, 1002, true, 0, 24, true, 15},
         }) {
        SCOPED_TRACE(expected.hoursSinceStart);
        const auto event = configure(expected.hoursSinceStart);
        EXPECT_EQ(event->CurrentIteration(), expected.iteration);
        EXPECT_EQ(event->IsEventValid(), expected.isValid);
        // A second is no exact fraction of an hour in a double, so the expected product is rounded
        // to whole milliseconds.
        EXPECT_EQ(event->TimeLeftMs(), std::round(expected.hoursLeft * ChestEventData::HOUR));
        EXPECT_EQ(event->TimeForNewMs(), std::round(expected.hoursToNext * ChestEventData::HOUR));
        EXPECT_EQ(event->isIconAvailable(), expected.hasIcon);
        EXPECT_THAT(event->Levels(),
                    ElementsAre(expected.firstLevel, expected.firstLevel + 1, expected.firstLevel + 2));
    }
}

// First a clock 3.6 seconds before the start, then a start that is no date. Both leave an event
// that stands at iteration 0 and names its first levels, unlike settings that give no event at
// all.
TEST_F(ChestEventTest, NothingRunsBeforeTheStartOrWithAnUnreadableOne) {
    for (const Value::Record& change : {Value::Record{}, Value::Record{{"startTime", "next Tuesday"}}}) {
        const auto event = configure(-0.001, change);
        EXPECT_EQ(event->CurrentIteration(), 0);
        EXPECT_FALSE(event->IsEventValid());
        EXPECT_THAT(event->Levels(), ElementsAre(12, 13, 14));
        EXPECT_EQ(EventLevelData::GetLevelIconState(0), IconStates::Disable);
    }
}

// Refused are level lists that are missing, empty, no list at all or of four entries, the level
// numbers 0 and 2401, and a duration of 0.9 without a delay.
TEST_F(ChestEventTest, AConfigurationThatCannotRunMeansNoEvent) {
    for (const char* change :
         {R"({"levelsId": null})", R"({"levelsId": 12})", R"({"levelsId": []})", R"({"levelsId": [12, 13, 14, 15]})",
          R"({"levelsId": [12, 13, 0]})", R"({"levelsId": [12, 13, 2401]})", R"({"duration": 0.9, "delay": null})"}) {
        // A good configuration comes first each time, so that the disabled icon and the -1 below
        // are the work of the bad one.
        ASSERT_NE(configure(1), nullptr);
        EXPECT_EQ(configure(1, *valueFromJson(change)->asRecord()), nullptr) << change;
        EXPECT_EQ(EventLevelData::GetLevelIconState(0), IconStates::Disable);
        EXPECT_EQ(chest(0).GetTimeForOpenChest(), -1);
    }
}

// With 48 hours and no delay the second iteration is under way at hour 50. Level 2.5 is cut to 2,
// and 2400 is still accepted. Without waits, a level just started and a chest just opened are
// ready again at once.
TEST_F(ChestEventTest, NumbersMayBeTextsAndMissingDelaysAreZero) {
    const auto event = configure(50, {{"duration", "48.9"},
                                      {"delay", nullptr},
                                      {"levelsId", Value::List{"1", 2.5, 2400}},
                                      {"levels_delay", nullptr},
                                      {"chests_delay", nullptr}});
    EXPECT_EQ(event->CurrentIteration(), 2);
    EXPECT_THAT(event->Levels(), ElementsAre(1, 2, 2400));
    level(0).SetLevelStartTime();
    chest(0).SetOpenTime();
    EXPECT_EQ(EventLevelData::GetLevelIconState(0), IconStates::Active);
    EXPECT_EQ(chest(0).GetTimeForOpenChest(), 0);
}

TEST_F(ChestEventTest, KeyEventsSurroundTheSaveAndOutliveARefresh) {
    const auto event = configure(1);
    std::vector<std::string> heard;
    const auto note = [&](const char* name) {
        // The name is copied because the parameter is gone by the time the listener runs. The
        // listener reads the saved count and not the new one, which reveals whether it is called
        // before or after the save.
        return [&, name] { heard.push_back(fmt::format("{} {}", name, flushedRecord().goldKeysCount)); };
    };
    event->EventIncreasingKeys.addListener(note("up"));
    event->EventDecreasingKeys.addListener(note("down"));
    event->EventKeysChanged.addListener(note("now"));

    for (const int count : {3, 3, 1}) {
        configure(2)->setKeysCount(count);
    }
    // From 0 to 3, "up" still sees the old 0 and "now" the saved 3. Setting 3 again gives just
    // "now". From 3 to 1, "down" sees 3 and "now" sees 1.
    EXPECT_THAT(heard, ElementsAre("up 0", "now 3", "now 3", "down 3", "now 1"));
}

// At 46.25 hours the event has 1.75 hours left, so the one-hour wait fits and a timer shows. An
// hour later 45 minutes are left, the same wait would outlast the event, and the level is simply
// disabled. One more hour leads into the pause.
TEST_F(ChestEventTest, ALevelWaitsOnlyForATryThatCanStillCome) {
    configure(46.25);
    level(0).SetLevelStartTime();
    EXPECT_EQ(EventLevelData::GetLevelIconState(0), IconStates::DisableAndTimer);
    EXPECT_EQ(level(0).GetTimeForStartLevel(), ChestEventData::HOUR) << "also in the very moment of the start";

    passMinutes(60);
    EXPECT_EQ(EventLevelData::GetLevelIconState(0), IconStates::Active);
    level(1).SetLevelStartTime();
    EXPECT_EQ(EventLevelData::GetLevelIconState(1), IconStates::Disable) << "45 minutes are left";

    level(2).SetTimeForLevelVictory();
    EXPECT_EQ(EventLevelData::GetLevelIconState(2), IconStates::Done);
    passMinutes(60);
    EXPECT_EQ(EventLevelData::GetLevelIconState(2), IconStates::Disable) << "the pause closes won levels too";
}

// The saved time carries its offset, so going back to the old zone does not change the 24-hour
// wait: 60 minutes later 23 hours remain. Setting the clock back by 61 minutes puts now one minute
// before the opening; the wait then drops to 0 and a line is logged.
TEST_F(ChestEventTest, AChestsWaitSurvivesAChangeOfZoneButNotAClockSetBack) {
    configure(10);
    host().time().setZone([](Milliseconds) { return Milliseconds{7'200'000}; });
    chest(1).SetOpenTime();
    EXPECT_THAT(flushedRecord().chestsData[1].lastOpenTime, testing::EndsWith("+02:00"));

    host().time().setZone({});
    passMinutes(60);
    EXPECT_EQ(chest(1).GetTimeForOpenChest(), 23 * ChestEventData::HOUR);
    EXPECT_EQ(chest(0).GetTimeForOpenChest(), 0);

    passMinutes(-61);
    EXPECT_EQ(chest(1).GetTimeForOpenChest(), 0);
    EXPECT_THAT(console.lines, testing::Contains("Time cheating"));
}

TEST_F(ChestEventTest, OnlyALaterIterationRenewsTheLevelsAndNothingElse) {
    configure(73)->CheckIteration();
    level(1).SetLevelStartTime();
    // SetLevelVictory() is given just the score, so the level it belongs to has to be set first.
    appData().chestEventData->lastPlayedEventLevelIndex = 1;
    ChestEventData::SetLevelVictory(900);
    chest(2).SetOpenTime();
    ChestEventSavableData expected = flushedRecord();
    EXPECT_EQ(expected.GetOneEventScore(), 900);
    EXPECT_EQ(expected.goldKeysCount, 1);

    // Hour 74 is still iteration 2 and hour 1 is the earlier iteration 1, so neither changes the
    // record. Hour 145 is iteration 3: the levels are cleared, while keys and chests stay.
    configure(74)->CheckIteration();
    configure(1)->CheckIteration();
    EXPECT_EQ(flushedRecord(), expected);

    configure(145)->CheckIteration();
    expected.levelsData = ChestEventSavableDataHelper::ClearEventLevelsData();
    expected.lastIterationPlay = 3;
    EXPECT_EQ(flushedRecord(), expected);
}

// A text in place of a number gives 0, and fields that are absent get their defaults. The launched
// flag comes back false although the text says true. A level entry without an index takes that of
// its place, 0; the entry for 2 stays second, and the missing level 1 is added last. Saving and
// reading the result again must change nothing.
TEST(ChestEventRecord, ReadsWhatIsThereAndFillsInTheRest) {
    const auto data = ChestEventSavableDataHelper::Parse(*valueFromJson(R"({
        "goldKeysCount": "many", "isTipsShowed": true, "isEventLevelLaunched": true, "chestsData": 7,
        "levelsData": [{"playCount": 2}, {"levelIndx": 2, "isCompleted": true, "lastPlayTime": "0"}]})"));
    EXPECT_EQ(data.goldKeysCount, 0);
    EXPECT_EQ(data.lastPlayedEventLevelIndex, -1);
    EXPECT_EQ(data.eventPlayerName, "player_1_def");
    EXPECT_TRUE(data.isTipsShowed);
    EXPECT_FALSE(data.isEventLevelLaunched);
    EXPECT_THAT(data.levelsData,
                ElementsAre(EventLevelData{"", 2, 0}, EventLevelData{"0", 0, 2, true}, EventLevelData{"", 0, 1}));
    EXPECT_THAT(data.chestsData, ElementsAre(EventChestData{"", 0}, EventChestData{"", 1}, EventChestData{"", 2}));
    EXPECT_EQ(ChestEventSavableDataHelper::Parse(data.toValue()), data);
}

// The place depends on the chest as well as on the kind: bomb1 lies at 0 in bronze, at -240 in
// silver and at -430 in gold. Kinds that a chest lacks are left out.
TEST(ChestGifts, AreTheKindsThatAChestHoldsEachAtItsOwnPlace) {
    const auto giftsOf = [](const char* name) {
        std::vector<std::string> gifts;
        for (const GiftBoosterData& gift : ChestsConfig::giftsOf(*ChestsConfig::getObjectData(name))) {
            gifts.push_back(fmt::format("{} {} at {}", gift.count, gift.bonusName, gift.oneItemPosX));
        }
        return gifts;
    };
    EXPECT_THAT(giftsOf("cs3_chestBronze"), ElementsAre("1 bomb1 at 0"));
    EXPECT_THAT(giftsOf("cs3_chestSilver"), ElementsAre("1 bomb1 at -240", "1 bomb3 at 240"));
    EXPECT_THAT(giftsOf("cs3_chestGold"),
                ElementsAre("1 bomb1 at -430", "1 bomb2 at -16", "1 bomb3 at 438", "3 diamondIcon at 34"));
}

} // namespace
} // namespace pelmora
