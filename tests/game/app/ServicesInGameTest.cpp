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
