#include "services/OVMobileUtils.h"
#include "services/OVPurchases.h"
#include "standins/AttributionRecorder.h"
#include "standins/StandIns.h"
#include "standins/TestStore.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

class ServicesInGameTest : public GameTest {
protected:
    int savedDiamonds() { return Value(saveStore().flushed)["diamondCount"].asInt().value_or(0); }

    void buyTwentyDiamonds() {
        OVPurchases::purchaseProduct("pm_pack1");
        ASSERT_TRUE(host().standIns().sheets().choose(1));
    }
};

// Validating, finishing and consuming take a frame each.
TEST_F(ServicesInGameTest, TheDiamondsAreThereOnceWhereverAPurchaseIsCutShort) {
    boot();
    appData().write();
    for (int frames = 0; frames < 5; ++frames) {
        const int before = savedDiamonds();
        buyTwentyDiamonds();
        host().runFrames(frames);
        restart();
        EXPECT_EQ(savedDiamonds(), before + 20) << "ended after " << frames << " frames";
        EXPECT_THAT(host().standIns().store().pendingPurchases(), testing::IsEmpty());
    }
}

TEST_F(ServicesInGameTest, APurchaseThatCouldNotBeSavedIsCreditedOnceAllTheSame) {
    boot();
    for (const bool recoversInTime : {false, true}) {
        appData().write();
        const int before = savedDiamonds();
        interceptor = [](const WebRequest&) { return WebRouter::Fate{.answer = WebResponse{500, ""}}; };
        saveStore().failsToFlush = true;
        buyTwentyDiamonds();
        run(1);
        host().goToBackground();
        host().comeToForeground();
        run(1);
        EXPECT_EQ(appData().diamondCount, before + 20);

        saveStore().failsToFlush = false;
        if (recoversInTime) {
            appData().write();
        }
        restart();
        EXPECT_EQ(savedDiamonds(), before + 20) << "recovers in time: " << recoversInTime;
    }
}

// The game's save and the services' note of a delivery are two files, written one after the other. A note that never
// reaches the device, as when the game is ended between the two, leaves the purchase to come again: from the store,
// which still lists it, or from the services, with which it waited while the game was away.
TEST_F(ServicesInGameTest, APurchaseWhoseDeliveryWasNotNotedIsNotCreditedAgain) {
    MemoryStore& services = storage->openStore("ovdata_pelmora");
    boot();
    for (const bool waitsOnDisk : {false, true}) {
        appData().write();
        const int before = savedDiamonds();
        if (waitsOnDisk) {
            buyTwentyDiamonds();
            host().goToBackground();
            run(1);
            services.failsToFlush = true;
            host().comeToForeground();
        } else {
            services.failsToFlush = true;
            buyTwentyDiamonds();
        }
        host().runFrames(2);
        ASSERT_EQ(savedDiamonds(), before + 20) << "waits on disk: " << waitsOnDisk;
        shutDown();
        services.failsToFlush = false;
        boot(Privacy::NotAccepted);
        EXPECT_EQ(savedDiamonds(), before + 20) << "waits on disk: " << waitsOnDisk;
        EXPECT_THAT(host().standIns().store().pendingPurchases(), testing::IsEmpty());
    }
}

TEST_F(ServicesInGameTest, AFailedValidationCreditsNothing) {
    boot();
    appData().write();
    const int before = savedDiamonds();
    host().standIns().attribution().faults.failsValidation = true;
    buyTwentyDiamonds();
    run(1);
    EXPECT_EQ(savedDiamonds(), before);
    EXPECT_FALSE(appData().wasAnyPurchase);
}

TEST_F(ServicesInGameTest, ReadingTheTermsBringsTheQuestionBackAndSendsNothing) {
    boot(Privacy::NotAccepted);
    for (const int page : {2, 3}) {
        choose(page);
        choose(1);
        ASSERT_NE(sheet(), nullptr);
        EXPECT_EQ(sheet()->title, "Important");
    }
    EXPECT_FALSE(OVMobileUtils::isPPAccepted());
    EXPECT_EQ(requestsTo("/parse/config").size(), requests.size());
}

} // namespace

} // namespace pelmora
