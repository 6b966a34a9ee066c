/*
 * Exercises the player's saved state: start values, the round trip through the store, tolerance of
 * malformed content, clearing, and the reporting of failed flushes. Most tests launch the game,
 * change the data and then look at the flushed store or at the data after a relaunch, which shows
 * what really persisted. Others cover lookups by level number, the stars earned by a score and the
 * events of the bonus bank. Level numbers start at 1, while the stored lists start at index 0.
 */
#include "game/app/BonusesBank.h"
#include "game/app/save/SavedFields.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/chest/OneChestData.h"
#include "game/devtools/EditingLevelData.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AppDataTest : public GameTest {
protected:
    /// Starts again without running a frame, so that nothing but the read has touched the data.
    void relaunch() {
        shutDown();
        launch();
    }

    /// The numbers of the places whose failed flush was reported to the cloud.
    std::string reportedPlaces() {
        std::string places;
        for (const WebRequest& request : requestsTo("classes/Errors")) {
            // The message ends with the number of the place, and taking its last character gives
            // one digit per request. The resulting string shows both the order and the count of
            // the reports.
            places += (*valueFromJson(request.body))["message"].asText()->back();
        }
        return places;
    }
};

/// Another value of the same type.
Value changed(const std::string& key, const Value& value) {
    // The three keys treated by name hold structured records, for which the general rules below
    // would not give a well-formed entry.
    if (key == "localErrorsVector") {
        return *valueFromJson(R"([{"message": "m", "id": 4, "name": "n", "stack": "s"}])");
    }
    if (key == "consentDataRecordedOffline") {
        return *valueFromJson(R"([{"accepted": true}])");
    }
    if (key == "unansweredDiamondUpload") {
        return *valueFromJson(R"({"playerId": "p", "count": 118, "extra": 18})");
    }
    if (const Value::List* list = value.asList()) {
        // A filled list keeps its length, because the lists with one entry per level must still
        // have 2400 of them. An empty one gets a single entry, so that it differs from before.
        return list->empty() ? Value::List{"friend"} : Value::List(list->size(), 2);
    }
    if (const auto flag = value.asBool()) {
        return !*flag;
    }
    if (const auto number = value.asInt()) {
        return *number + 1;
    }
    // What remains is a date or a text. A text becomes its own key, which makes a mix-up between
    // two fields show up in the comparison.
    return value.asDate() ? Value(Date{1'700'000'000'123}) : Value(key);
}

TEST_F(AppDataTest, AFreshStoreHoldsTheStartValues) {
    launch();
    // Read straight after the launch, so the start values must already have been flushed without
    // any write() from the test.
    const Value store = saveStore().flushed;
    EXPECT_EQ(store["wasPlay"], Value(true));
    EXPECT_EQ(store["diamondCount"], Value(30));
    EXPECT_EQ(store["hintTime"], Value(3));
    EXPECT_EQ(store["lastSmartDailyBonusDate"], Value(Date{2010}));
    for (const char* key : {"bomb1Count", "bomb2Count", "bomb3Count", "prebooster1Count", "prebooster2Count"}) {
        EXPECT_EQ(store[key], Value(2)) << key;
    }
    for (const char* key : {"stars", "scores", "loses"}) {
        EXPECT_EQ(store[key], Value(Value::List(2400, 0))) << key;
    }
}

TEST_F(AppDataTest, EveryChangeSurvivesARestart) {
    launch();
    Value::Record expected;
    // Walking the table of saved fields means that a field added there is covered without changing
    // this test.
    for (const SavedField& field : savedFields()) {
        expected[field.key] = changed(field.key, field.get(appData()));
        appData().setSavedField(field.key, expected[field.key]);
    }
    appData().chestEventData->goldKeysCount = 5;
    appData().write();
    // These two setters come after write(), and the test calls no further write, so they have to
    // see to their own saving. The sound flag is left alone to show that the two mute settings are
    // separate.
    appData().setLastSaleShown(1'700'000'000'123);
    appData().setMusMuted(true);

    relaunch();
    for (const SavedField& field : savedFields()) {
        EXPECT_EQ(field.get(appData()), expected[field.key]) << field.key;
    }
    EXPECT_EQ(appData().chestEventData->goldKeysCount, 5);
    EXPECT_EQ(appData().lastSaleShown(), 1'700'000'000'123);
    EXPECT_TRUE(appData().musMuted());
    EXPECT_FALSE(appData().sndMuted());
}

TEST_F(AppDataTest, ReadsWhatItCanOfAnOddStore) {
    saveStore().flushed = *valueFromJson(R"({
        "wasPlay": true, "maxDoneLevel": 7, "diamondCount": "many", "hintTime": null, "currLanguage": 8,
        "stars": [3, null, "x", 1], "scores": 5, "localErrorsVector": null, "sndMuted": 3, "xmasGiftEventData": 1,
        "consentDataRecordedOffline": [null, {"n": 1}, null, {"n": 2}]})")
                               ->asRecord();
    relaunch();
    AppData& data = appData();
    // A usable value is kept, while a wrong type, a null or the language number 8 falls back to
    // the start value without spoiling its neighbours.
    EXPECT_EQ(data.maxDoneLevel, 7);
    EXPECT_EQ(data.diamondCount, 30);
    EXPECT_EQ(data.hintTime, 3);
    EXPECT_EQ(data.currLanguage, 0);
    // Unreadable list entries count as 0 but hold their place: the 1 still belongs to level 4, and
    // the total is 3 + 1 = 4. A list that is no list at all counts as empty.
    EXPECT_EQ(data.getStarCount(4), 1);
    EXPECT_EQ(data.getTotalStarCount(), 4);
    EXPECT_EQ(data.getTotalScore(), 0);
    EXPECT_FALSE(data.sndMuted());
    EXPECT_THAT(data.localErrorsVector, IsEmpty());
    // Nulls are dropped here instead of being kept as gaps, and the order of the real records is
    // preserved.
    EXPECT_EQ(Value(data.consentDataRecordedOffline), *valueFromJson(R"([{"n": 1}, {"n": 2}])"));
}

TEST_F(AppDataTest, ClearingKeepsWhatItShould) {
    launch();
    AppData& data = appData();
    data.playerId = "player";
    data.installDateTime = "long ago";
    data.maxDoneLevel = 9;
    data.chestEventData->goldKeysCount = 2;
    data.write();
    data.setSndMuted(true);
    data.setLastUpdateVersionSkipped(151);

    // With false, the progress is reset and flushed at once, but the player's identity, the chest
    // keys and the skipped version stay.
    data.clear(false);
    EXPECT_EQ(saveStore().flushed["maxDoneLevel"], Value(0));
    EXPECT_EQ(data.playerId, "player");
    EXPECT_EQ(data.chestEventData->goldKeysCount, 2);
    EXPECT_EQ(data.lastUpdateVersionSkipped(), 151);

    // The full clearing also drops those, yet keeps the install date and the mute setting. The
    // relaunch proves it from the store, and appData() is fetched anew because the reference was
    // taken before the shutdown.
    data.clear();
    relaunch();
    EXPECT_EQ(appData().playerId, "");
    EXPECT_EQ(appData().chestEventData->goldKeysCount, 0);
    EXPECT_EQ(appData().lastUpdateVersionSkipped(), 0);
    EXPECT_EQ(appData().installDateTime, "long ago");
    EXPECT_TRUE(appData().sndMuted());
}

TEST_F(AppDataTest, ReportsARunOfFailedFlushesOnceAndEveryFailedRetry) {
    boot();
    // Both flags are needed: without the player's decision and consent no error would be sent, and
    // there would be nothing to count.
    appData().hasPlayerDecidedConcerningErrorDataCollecting = true;
    appData().isPlayerAllowingErrorDataCollecting = true;
    saveStore().failsToFlush = true;
    appData().maxDoneLevel = 1;
    appData().write();
    appData().write();
    appData().onDeactivate();
    appData().onDeactivate();
    // The two failed writes form one run and give a single 1; each of the two failed retries on
    // deactivation gives its own 7.
    EXPECT_EQ(reportedPlaces(), "177");

    saveStore().failsToFlush = false;
    // A successful flush on the way to the background saves the pending level and ends the run, so
    // the next failure is reported again, this time from place 5.
    host().goToBackground();
    EXPECT_EQ(saveStore().flushed["maxDoneLevel"], Value(1));
    saveStore().failsToFlush = true;
    appData().setSndMuted(true);
    EXPECT_EQ(reportedPlaces(), "1775");
}

TEST_F(AppDataTest, SettingAFieldByKeyRefusesWhatDoesNotFit) {
    launch();
    // Three refusals: an unknown key, a text for a number, and a setting that exists but is not
    // among the saved fields.
    EXPECT_THROW(appData().setSavedField("diamonds", 1), std::invalid_argument);
    EXPECT_THROW(appData().setSavedField("diamondCount", "1"), std::invalid_argument);
    EXPECT_THROW(appData().setSavedField("sndMuted", 1), std::invalid_argument);
    appData().setSavedField("sessionsCount", 4);
    // The stored key and the member it fills have different names here. A key must stay as it is,
    // or existing saves would lose the value.
    EXPECT_EQ(appData().offlineSessionsCount, 4);
    EXPECT_EQ(appData().storedValues().at("diamondCount"), Value(30));
}

TEST(LevelListTest, IgnoresNumbersThatNameNoLevel) {
    LevelList list;
    for (const int levelNum : {-1, 0, 1, 2400, 2401}) {
        list.setOfLevel(levelNum, 3);
    }
    // Of the five numbers just 1 and 2400 name a level, giving 3 + 3. The first and last slots
    // hold that whole sum, so nothing landed elsewhere.
    EXPECT_EQ(list.total(), 6);
    EXPECT_EQ(list.values().front() + list.values().back(), 6);
    EXPECT_EQ(list.ofLevel(0) + list.ofLevel(2401), 0);
}

TEST_F(AppDataTest, LooksLevelsUpInTheListInUse) {
    launch();
    AppData& data = appData();
    data.playableLevelsData = {{.num = 1, .version = 1, .score = 29}, {.num = 2, .moves = 20}, {.num = 2, .moves = 9}};
    data.levelsData = {{.num = 7, .id = 70, .moves = 5}, {.num = 8, .id = 80}};
    // Of two entries with the same number the first wins.
    EXPECT_EQ(data.getMoveByNum(2), 20);
    // A number missing from the list yields its first entry, here level 1. Its score of 29 is
    // raised by a fifth and cut to a whole number: 34.8 becomes 34.
    EXPECT_EQ(data.getScoreByNum(2401), 34);

    data.editingLevelData = std::make_shared<EditingLevelData>();
    data.editingLevelData->levelScore = 400;
    // While a level is being edited its score replaces the listed one, 400 × 1.2 = 480, but the
    // version still comes from the list.
    EXPECT_EQ(data.getScoreByNum(1), 480);
    EXPECT_EQ(data.getVersionByNum(1), 1);

    data.arePlayableLevel = false;
    data.levelID = 80;
    // With the flag off, the other list is searched. It has no level 2, so its first entry, number
    // 7, is returned; the search by id finds 80 in the second.
    EXPECT_EQ(data.getLevelDataByNum(2).num, 7);
    EXPECT_EQ(data.getCurrentLevelDataByID().num, 8);
    data.levelsData.clear();
    EXPECT_THAT(data.getTileMatrixByNum(), IsEmpty());
}

TEST_F(AppDataTest, AScoreRaisesTheStarsAndNeverLowersThem) {
    launch();
    appData().playableLevelsData = {{.num = 1, .score = 834}};
    ASSERT_EQ(appData().getScoreByNum(1), 1000);
    // The first argument is an index, so 0 means level 1. With a target of 1000, a star needs more
    // than 400, a second more than 700, and 1000 gives three. The final 401 must not take stars
    // away.
    for (const auto& [score, stars] : {std::pair{400, 0}, {401, 1}, {700, 1}, {701, 2}, {1000, 3}, {401, 3}}) {
        appData().setStarsByScore(0, score);
        EXPECT_EQ(appData().getStarCount(1), stars) << score;
    }
}

TEST_F(AppDataTest, TheBankAnnouncesDiamondsButNotChests) {
    launch();
    std::vector<std::string> heard;
    BonusesBank& bank = bonusesBank();
    bank.decreasingDiamondEvent.addListener([&] { heard.push_back(fmt::format("from {}", bank.diamondCount())); });
    bank.diamondChanged.addListener([&] { heard.push_back(fmt::format("now {}", bank.diamondCount())); });
    bank.setDiamondCount(21);
    // Setting the same count again announces no decrease but still announces the count.
    bank.setDiamondCount(21);
    // Diamonds from a config are added without any event and also counted as extra. The negative
    // bomb1 is ignored: 2 + 3 + 2 = 7, where subtracting it would give 6.
    BonusesBank::addBoostersByConfig({.diamonds = 4, .bomb1 = -1, .bomb2 = 1});
    EXPECT_THAT(heard, ElementsAre("from 30", "now 21", "now 21"));
    EXPECT_EQ(bank.diamondCount(), 25);
    EXPECT_EQ(bank.extraDiamondCount(), 4);
    EXPECT_EQ(BonusesBank::getAllBombCount(), 7);
}

} // namespace

} // namespace pelmora
