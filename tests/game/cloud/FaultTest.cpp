/*
 * Plays a flow of the game over and over, spoiling one cloud request in each round, and checks
 * that a single undisturbed sync afterwards brings device and cloud back into agreement. Each test
 * supplies three steps to withEachFault: a preparation without faults, the flow to be disturbed
 * and its own checks. Before each round the running game is made to look like a new device, so
 * rounds do not see each other's records. Scores, diamonds and the Device's owner are compared
 * after each round, whatever the test.
 */
#include "CloudTest.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/ui/Dialog.h"
#include "services/OVMobileUtils.h"
#include "standins/StandInDevice.h"

namespace pelmora {
namespace {

/// Spoils each request of a flow in turn, in each of several ways.
class FaultTest : public CloudTest {
protected:
    // Preparation must let its requests finish, or they would be counted as part of the flow and
    // spoiled in its place.
    void withEachFault(const Callback& prepare, const Callback& flow, const Callback& check) {
        boot();
        quiet();
        const std::map<std::string, WebRouter::Fate> faults{
            {"no answer", {.answer = WebResponse{.error = "timed out"}}},
            {"an error body", {.answer = WebResponse{200, R"({"code": 1, "error": "no"})"}}},
            {"rubbish", {.answer = WebResponse{200, R"({"results": [7], "result": [{}], "objectId": 7})"}}},
            {"a delay", {.delay = 500}},
        };
        for (const auto& [name, fate] : faults) {
            // The number of requests is not known beforehand, so it is learnt from the round just
            // played. A flow that sends three gives the victims 0, 1 and 2, and then 3 < 3 ends
            // the loop. It starts at 1 to let the first round happen, and a failure ends the
            // remaining rounds.
            for (int victim = 0, sent = 1; victim < sent && !HasFailure(); ++victim) {
                SCOPED_TRACE(fmt::format("{} for request {}", name, victim));
                becomeNewDevice();
                prepare();
                sent = 0;
                // Counts cloud requests alone and spoils one, so a retry gets a later number and
                // passes. It refers to locals of this loop, so it has to be taken away before they
                // end.
                interceptor = [&, &fate = fate](const WebRequest& request) {
                    return request.url.starts_with(settings.cloudUrl) && sent++ == victim ? fate : WebRouter::Fate{};
                };
                flow();
                quiet();
                interceptor = nullptr;
                // The recovery: one sync without faults has to repair whatever the round left
                // behind.
                sync();
                EXPECT_EQ(cloudScores(), localScores());
                EXPECT_EQ(player()["diamonds"], appData().diamondCount);
                const Value devices = call("isDeviceIFAinDB", {{"uniqueId", *OVMobileUtils::getDeviceID()}});
                // A creation whose answer went wrong must not lead to a second Device. The
                // assertion also guards the access to the first element below.
                ASSERT_THAT(*devices.asList(), SizeIs(1));
                EXPECT_EQ(devices.asList()->front()["playerId"]["objectId"], appData().playerId);
                check();
            }
        }
    }

    void firstSync() {
        win(3, 400);
        cloudManager().sync(true);
        quiet();
    }

private:
    /// Far quicker than starting another game for each round.
    void becomeNewDevice() {
        // Comes first, so that the names made by unique below differ from those of the last round.
        ++seed;
        socialId = unique("social");
        host().standIns().device().setInfo(DeviceInfo{.uniqueId = unique("device")});
        appData().clear();
        // Lies in the running app and not in the saved data, so clearing the latter does not reset
        // it.
        app().isIFAUpdated = false;
        // Each dispatch has to take its dialog off the screen, or the loop would not end.
        while (screen().getDialogCount() > 0) {
            screen().dialogs().back()->removeEvent.dispatch();
        }
        requests.clear();
        console.lines.clear();
    }
};

TEST_P(FaultTest, AFirstSync) {
    withEachFault([] {}, [&] { firstSync(); },
                  [&] {
                      EXPECT_THAT(localScores(), SizeIs(3));
                      EXPECT_EQ(appData().diamondCount, 30);
                      // However the update was disturbed, the session counts once.
                      EXPECT_EQ(player()["sessionsCount"], 1);
                  });
}

TEST_P(FaultTest, TheFirstSyncOfAKnownDevice) {
    std::string playerId;
    withEachFault(
        [&] {
            firstSync();
            playerId = appData().playerId;
            // The cloud knows the device while the game has forgotten its Player, so the flow has
            // to find it by the device's id.
            appData().clear();
            requests.clear();
        },
        [&] { cloudManager().sync(true); },
        [&] {
            EXPECT_THAT(posted("Player"), IsEmpty());
            EXPECT_EQ(appData().playerId, playerId);
            EXPECT_THAT(localScores(), SizeIs(3));
        });
}

TEST_P(FaultTest, APurchaseAndASpend) {
    const int bought = DiamondItemData::getObjectData(DiamondItemData::PACK_2)->count;
    withEachFault([&] { firstSync(); },
                  [&] {
                      app().itemPurchased(DiamondItemData::PACK_2);
                      spend(9);
                  },
                  [&] {
                      // A spend whose sync or upload failed costs nothing.
                      EXPECT_THAT(appData().diamondCount, testing::AnyOf(30 + bought - 9, 30 + bought));
                      EXPECT_EQ(player()["isPaid"], true);
                      // This is the Player made by firstSync, as the preparation does not empty
                      // the request log here.
                      EXPECT_THAT(posted("Player"), SizeIs(1));
                  });
}

TEST_P(FaultTest, AnAccountSwitch) {
    std::string sharedId;
    withEachFault(
        [&] {
            firstSync();
            // Marks the first connection as past, so its reward does not blur the 500 expected
            // below.
            appData().wasFBConnected = true;
            sharedId = *post("Player", {{"fbId", socialId}, {"diamonds", 500}})["objectId"].asText();
            const Value owner = Parse::pointer("Player", sharedId);
            post("Device", {{"playerId", owner}});
            // A level beyond the three that the device has won, so the merged scores have to
            // number 3 + 1 = 4.
            post("LevelData", {{"playerId", owner}, {"num", 9}, {"score", 900}});
            requests.clear();
        },
        [&] { logIn(); },
        [&] {
            EXPECT_THAT(posted("Player"), IsEmpty());
            EXPECT_EQ(appData().playerId, sharedId);
            EXPECT_THAT(localScores(), SizeIs(4));
            EXPECT_EQ(appData().diamondCount, 500);
        });
}

ON_BOTH_SERVERS(FaultTest);

} // namespace
} // namespace pelmora
