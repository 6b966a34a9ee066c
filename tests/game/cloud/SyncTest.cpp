/*
 * Checks that progress, diamonds, gifts and sessions reach the cloud exactly once, however syncs
 * overlap, fail or are cut off by a restart. Tests change the local state, the cloud or both,
 * refuse chosen requests, let the game sync and then compare the two sides. Several swap the
 * storage to act as another device or as a reinstalled game. The expected sums build on the 30
 * diamonds of a new game.
 */
#include "CloudTest.h"
#include "services/OVMobileUtils.h"

namespace pelmora {
namespace {

class SyncTest : public CloudTest {
protected:
    static int diamonds() { return appData().diamondCount; }

    // Carries the device's identity over to the empty storage. The progress is gone, but the cloud
    // can still recognise the device. The copy has to be taken before the storage is replaced.
    void reinstall() {
        const Record identity = storage->openStore("device").flushed;
        takeNewDevice();
        storage->openStore("device").flushed = identity;
    }
};

TEST_P(SyncTest, ANewDeviceMakesOnePlayerOnceThePolicyIsAcceptedAndAKnownOneNone) {
    boot(Privacy::NotAccepted);
    bonusesBank().addDiamonds(18);
    sync();
    CloudManager::logResetProgress();
    run(2);
    // Each request so far was for the configuration, so neither the sync nor the log entry went
    // out before the policy was accepted.
    EXPECT_EQ(requestsTo("/config").size(), requests.size());

    choose(1);
    // Two more syncs while the first may still be creating records. They must not make a second
    // Player or Device.
    cloudManager().sync();
    cloudManager().sync();
    quiet();
    EXPECT_THAT(posted("Player"), SizeIs(1));
    EXPECT_THAT(posted("Device"), SizeIs(1));
    EXPECT_EQ(diamonds(), 48);
    EXPECT_EQ(player()["diamonds"], 48);
    EXPECT_EQ(player()["sessionsCount"], 1);

    win(3, 90'000);
    sync();
    const std::string playerId = appData().playerId;
    reinstall();
    start();
    EXPECT_THAT(posted("Player"), IsEmpty());
    EXPECT_THAT(posted("Device"), IsEmpty());
    EXPECT_EQ(appData().playerId, playerId);
    EXPECT_EQ(diamonds(), 48);
    EXPECT_EQ(appData().maxDoneLevel, 3);
    // Three levels with three stars each, restored from the cloud's scores.
    EXPECT_EQ(appData().getTotalStarCount(), 9);
    EXPECT_EQ(player()["sessionsCount"], 2);
}

TEST_P(SyncTest, GainsAreAddedToTheCloudsCountExactlyOnce) {
    start();
    setInCloud({{"diamonds", 100}});
    bonusesBank().addDiamonds(18);
    refuse("\"diamonds\"");
    // The gain stays pending after a failed upload and is shown on top of the cloud's 100. Added
    // again on the second attempt it would give 136.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sync();
        EXPECT_EQ(diamonds(), 118);
    }

    // Syncs overlap, and gains and spends fall on every frame of the requests under way.
    interceptor = nullptr;
    // One frame is too short for the requests to finish, so each round cuts into those before it.
    // A round gains 10 and spends 3, so twelve add 84 to the 118 and give 202.
    for (int frame = 0; frame < 12; ++frame) {
        cloudManager().sync();
        bonusesBank().addDiamonds(10);
        cloudManager().syncDiamonds();
        host().runFrames(1);
        spend(3);
    }
    quiet();
    sync();
    EXPECT_EQ(diamonds(), 118 + 12 * 7);
    EXPECT_EQ(player()["diamonds"], diamonds());
    // No gain may be left waiting, or the next sync would add it again.
    EXPECT_EQ(appData().extraDiamondCount, 0);
}

// The answer is lost after the cloud has taken the count, in a run that goes on or in one that is ended. Only this
// device writes its Player, so a cloud that holds the count sent has had the upload.
TEST_P(SyncTest, AGainWhoseUploadArrivedButWhoseAnswerWasLostIsAddedOnce) {
    start();
    setInCloud({{"diamonds", 100}});
    sync();
    // The second round builds on the first, so the counts are 118 and then 136. A gain added twice
    // would give 136 in the first round already.
    for (const bool isEnded : {false, true}) {
        bonusesBank().addDiamonds(18);
        const int sent = diamonds();
        refuse("\"diamonds\"");
        sync();
        interceptor = nullptr;
        // Stands for the upload that arrived: the cloud gets the very count that the game tried to
        // send.
        setInCloud({{"diamonds", sent}});
        if (isEnded) {
            shutDown();
            start();
        } else {
            sync();
        }
        EXPECT_EQ(diamonds(), sent) << "ended: " << isEnded;
        EXPECT_EQ(player()["diamonds"], sent);
        EXPECT_EQ(appData().extraDiamondCount, 0);
    }
}

TEST_P(SyncTest, ASpendThatWaitedForTheForegroundIsNotUndoneByAFetchUnderWay) {
    boot();
    quiet();
    host().goToBackground();
    spend(9);
    quiet();
    // Starts a fetch that can bring back the old 30. The return to the foreground then releases
    // the spend while the fetch is open, and 30 - 9 = 21 has to win on both sides.
    cloudManager().syncDiamonds();
    host().comeToForeground();
    quiet();
    EXPECT_EQ(diamonds(), 21);
    EXPECT_EQ(player()["diamonds"], 21);
}

TEST_P(SyncTest, ScoresGoInBatchesOfFiftyAndARefusedBatchIsSentAgain) {
    start();
    win(120, 700);
    // The comma keeps levels such as 70 from matching, so one batch alone is refused, the first.
    refuse("\"num\":7,");
    sync();
    std::vector<std::size_t> sizes;
    for (const Value& batch : posted("batch")) {
        sizes.push_back(batch["requests"].asList()->size());
    }
    EXPECT_THAT(sizes, ElementsAre(50, 50, 20));
    // The later batches arrived, but the mark must not move past the gap that the first one left.
    EXPECT_EQ(appData().maxUploadedLevel, 0);

    interceptor = nullptr;
    // A score improved inside a batch that was already accepted has to be sent again, too.
    appData().scores.setOfLevel(100, 900);
    cloudManager().syncScores();
    sync();
    EXPECT_EQ(cloudScores(), localScores());
    EXPECT_EQ(appData().maxUploadedLevel, 120);
}

TEST_P(SyncTest, LevelsThatTheGameLacksAreLeftOut) {
    start();
    // Far beyond the last level, so the game has to cap it at 2400.
    setInCloud({{"maxDoneLevel", 1e12}});
    // Scores are numbered from zero, which makes 2399 the last level. Both -1 and 2400 lie just
    // outside and have to be dropped.
    for (const int num : {-1, 2399, 2400}) {
        post("LevelData", {{"playerId", Parse::pointer("Player", appData().playerId)}, {"num", num}, {"score", 5}});
    }
    sync();
    EXPECT_EQ(appData().maxDoneLevel, 2400);
    EXPECT_THAT(localScores(), ElementsAre(testing::Pair(2399, 5)));
}

TEST_P(SyncTest, GiftsAreCreditedOnceTheCloudHasLetGoOfThem) {
    boot();
    quiet();
    setInCloud({{"extraB1", 2}, {"extraB3", -1}, {"extraPLBoo2", 4}});
    const auto stocks = [] {
        return std::array{appData().bomb1Count, appData().bomb3Count, appData().prebooster2Count};
    };
    refuse("extraB1");
    sync();
    // While the cloud cannot clear the gifts, nothing is credited, or the next sync would credit
    // them again.
    EXPECT_THAT(stocks(), ElementsAre(2, 2, 2));

    interceptor = nullptr;
    cloudManager().sync();
    sync();
    // From 2 each: 2 + 2, 2 - 1 and 2 + 4. A gift may be negative, and the two overlapping syncs
    // credit it once.
    EXPECT_THAT(stocks(), ElementsAre(4, 1, 6));
    EXPECT_THAT(dialogs(), ElementsAre("BatchDialog"));
}

TEST_P(SyncTest, EachSessionIsCountedOnceHoweverUpdatesOverlap) {
    start();
    // Each lag moves the plain updates to another point of the session's own requests. Starting
    // counts one session and the four rounds two each, so 1 + 4 * 2 = 9. The plain updates add
    // none.
    for (int lag = 0; lag < 4; ++lag) {
        cloudManager().sync(true);
        host().runFrames(lag);
        app().parseDB->updatePlayer();
        app().parseDB->updatePlayer();
        cloudManager().sync(true);
        quiet();
    }
    sync();
    EXPECT_EQ(player()["sessionsCount"], 9);
    EXPECT_EQ(appData().offlineSessionsCount, 0);
}

TEST_P(SyncTest, AVanishedPlayerIsReplacedEvenWhileItsDeviceStillPointsAtIt) {
    start([] { win(2, 500); });
    const std::string oldId = appData().playerId;
    call("removePlayer", {{"playerId", oldId}});
    // Leaves the cloud with a Device that points to a missing Player, so finding the Device is not
    // enough to trust its owner.
    post("Device", {{"uniqueId", *OVMobileUtils::getDeviceID()}, {"playerId", Parse::pointer("Player", oldId)}});
    sync();
    EXPECT_NE(appData().playerId, oldId);
    // One Player from the start and one replacement, to which both scores are uploaded again.
    EXPECT_THAT(posted("Player"), SizeIs(2));
    EXPECT_THAT(cloudScores(), SizeIs(2));
    EXPECT_THAT(cloudScores(oldId), IsEmpty());
}

TEST_P(SyncTest, TwoDevicesOnOneSocialAccountEndAlikeUntilOneLeaves) {
    start([] { win(5, 500); });
    logIn();
    const std::string sharedId = appData().playerId;
    auto other = takeNewDevice();

    start([] {
        win(3, 800);
        // Levels count from 1 here but from 0 in the scores, so this weakens entry 1.
        appData().scores.setOfLevel(2, 100);
    });
    const std::string oldId = appData().playerId;
    logIn();
    spend(9);
    quiet();
    EXPECT_EQ(appData().playerId, sharedId);
    // The second device's former Player is merged into the shared one and removed with its scores.
    EXPECT_TRUE(player(oldId).isNull());
    EXPECT_THAT(cloudScores(oldId), IsEmpty());

    // The better score of each level: entry 1 keeps the first device's 500 over 100, entries 0 and
    // 2 take the second's 800, and the last two come from the first device alone.
    const std::multimap<int, int> best{{0, 800}, {1, 500}, {2, 800}, {3, 500}, {4, 500}};
    for (int device = 0; device < 2; ++device) {
        EXPECT_EQ(localScores(), best);
        EXPECT_EQ(appData().maxDoneLevel, 5);
        EXPECT_EQ(diamonds(), 30 + 18 - 9);
        shutDown();
        // Switches to the other device while no game runs. After two rounds the second device is
        // in use again.
        std::swap(storage, other);
        start();
    }

    app().fbManager->logOutWithinGame();
    quiet();
    EXPECT_NE(appData().playerId, sharedId);
    // The leaving device takes a copy of the scores, while the shared Player keeps its own and
    // stays active for the device that remains.
    EXPECT_EQ(cloudScores(), best);
    EXPECT_EQ(cloudScores(sharedId), best);
    EXPECT_EQ(player(sharedId)["fbActive"], true);
}

TEST_P(SyncTest, FriendsShowOnTheMapAndInTheStrip) {
    boot();
    appData().maxDoneLevel = 5;
    appData().sawDiamondTip = true;
    socialId = "test-robin";
    logIn();
    appData().levelNum = 2;
    play("map; settle; wait 2");
    quiet();
    ASSERT_THAT(cloudManager().fbFriendsData, SizeIs(5));
    EXPECT_NE(appData().profilePictureBitmap, nullptr);
    for (const FriendData& person : cloudManager().fbFriendsData) {
        EXPECT_TRUE(person.bitmap && person.image && person.image->isOnStage()) << person.id;
    }
    play("tap level 6; settle");
    quiet();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Zoe", "Theo"}));
    // Level 6 on the map is number 5 in the scores.
    EXPECT_THAT(*cloudManager().getPreLoadedScoreDataByLevel(5), SizeIs(4));
}

ON_BOTH_SERVERS(SyncTest);

} // namespace
} // namespace pelmora
