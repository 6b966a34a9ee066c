/*
 * Drives purchases through the test store and checks that a paid product is delivered once,
 * whatever interrupts it. The path is validation, delivery to the game's handler, then finishing
 * at the store, which keeps the purchase pending until that last step. Handlers write what they
 * hear into a list that outlives restarts, so one list can span several runs. The attribution log
 * on disk shows how many validations were made.
 */
#include "standins/AttributionRecorder.h"
#include "standins/TestStore.h"
#include "support/ServicesFixture.h"

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

class Purchases : public ServicesFixture {
protected:
    void listen() {
        const auto note = [this](std::string word) {
            // The word is captured by copy because the returned handler outlives the call that
            // made it.
            return [this, word](const std::string& id) { heard.push_back(word + " " + id); };
        };
        OVPurchases::initIAPStore(note("got"), note("failed"), note("cancelled"));
    }

    void startAndListen() {
        start();
        listen();
    }

    // Option 1 pays, 2 cancels and 3 lets the purchase fail.
    void buy(const std::string& productId, int option = 1) {
        OVPurchases::purchaseProduct(productId);
        choose(option);
    }

    TestStore& shop() { return standIns().store(); }

    // Each entry in the log ends with a line break, and a missing file counts as 0. The log also
    // takes other attribution events, so the count holds only in tests that send none, and it runs
    // on across restarts.
    std::size_t validationCount() {
        const std::string log = storage->data().read(AttributionRecorder::FILE_NAME).value_or("");
        return std::ranges::count(log, '\n');
    }

    std::vector<std::string> heard;
};

TEST_F(Purchases, GoValidateDeliverFinishConsume) {
    startAndListen();
    EXPECT_EQ(OVPurchases::getFormattedProductPrices()->at("pm_pack2"), "$4.99");
    OVPurchases::purchaseProduct("pm_pack2");
    EXPECT_THAT(sheet()->text, HasSubstr("No money is charged"));
    // Answering through the sheets directly lets the test stop at the very frame of the delivery,
    // before the purchase is finished.
    standIns().sheets().choose(1);

    ASSERT_TRUE(host->runUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(validationCount(), 1U);
    EXPECT_TRUE(OVPurchases::isPurchaseInProgress());
    // Finishing comes after the delivery on purpose: a game ended in between finds the purchase
    // still pending and can recover it, while the other order could lose a paid product.
    EXPECT_THAT(shop().pendingPurchases(), SizeIs(1));

    settle();
    EXPECT_THAT(heard, ElementsAre("got pm_pack2"));
    EXPECT_THAT(shop().pendingPurchases(), IsEmpty());
    EXPECT_FALSE(OVPurchases::isPurchaseInProgress());
    EXPECT_EQ(onDisk("payinguser"), true);
    EXPECT_TRUE(OVPurchases::isProductPurchased("pm_pack2"));
    EXPECT_FALSE(OVPurchases::isProductPurchased("pm_pack1"));
}

// Each step takes one frame, so these endings fall after every one of them, and again in the run that recovers.
TEST_F(Purchases, AreDeliveredOnceWheneverTheGameIsEnded) {
    // With 2 and 3, for example, the first run ends two frames after the payment and the second,
    // which recovers it, three frames after its start. The third run must then leave one delivery
    // in total and nothing pending.
    for (int frames = 0; frames < 6; ++frames) {
        for (int recoveryFrames = 0; recoveryFrames < 7; ++recoveryFrames) {
            SCOPED_TRACE(fmt::format("ended after {} frames, then after {}", frames, recoveryFrames));
            heard.clear();
            startAndListen();
            OVPurchases::purchaseProduct("pm_pack1");
            standIns().sheets().choose(1);
            host->runFrames(frames);

            boot();
            init();
            listen();
            host->runFrames(recoveryFrames);

            startAndListen();
            stayAway(HOUR);
            // A purchase left over would carry into the next combination through the saved data,
            // so the test stops at the first failure.
            ASSERT_THAT(heard, ElementsAre("got pm_pack1"));
            ASSERT_THAT(shop().pendingPurchases(), IsEmpty());
        }
    }
}

TEST_F(Purchases, ListedAgainWhileUnderWayAreNotDoubled) {
    startAndListen();
    OVPurchases::purchaseProduct("pm_pack1");
    standIns().sheets().choose(1);
    for (int frame = 0; frame < 6; ++frame) {
        // Loading the products with each frame lists the pending purchase again at every step
        // between payment and finish.
        OVPurchases::loadProductDetails({}, {}, true);
        host->runFrames(1);
    }
    EXPECT_THAT(heard, ElementsAre("got pm_pack1"));
    EXPECT_EQ(validationCount(), 1U);
}

TEST_F(Purchases, OnlyAFailedFinishIsRetriedAndTheShopStaysOpen) {
    startAndListen();
    shop().faults.failsFinish = true;
    buy("pm_pack1");
    // A purchase that cannot be finished does not block the next one.
    EXPECT_FALSE(OVPurchases::isPurchaseInProgress());
    stayAway(HOUR);
    EXPECT_THAT(shop().pendingPurchases(), SizeIs(1));

    shop().faults.failsFinish = false;
    stayAway(HOUR);
    EXPECT_THAT(shop().pendingPurchases(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("got pm_pack1"));
    // The later attempts repeat only the finish: one validation and one delivery remain.
    EXPECT_EQ(validationCount(), 1U);
}

TEST_F(Purchases, AFailedValidationCreditsNothingUntilOneSucceeds) {
    startAndListen();
    standIns().attribution().faults.failsValidation = true;
    buy("pm_pack1");
    EXPECT_THAT(heard, ElementsAre("failed pm_pack1"));
    EXPECT_FALSE(OVPurchases::isPayingUser());
    EXPECT_FALSE(OVPurchases::isPurchaseInProgress());

    standIns().attribution().faults.failsValidation = false;
    // No payment is chosen this time. The first purchase is still pending, so asking for the same
    // product validates and delivers that one instead of charging again.
    OVPurchases::purchaseProduct("pm_pack1");
    settle();
    EXPECT_THAT(heard, ElementsAre("failed pm_pack1", "got pm_pack1"));
    EXPECT_EQ(sheetTitle(), "Purchases Restored");
}

TEST_F(Purchases, AForgedReceiptIsRefused) {
    startAndListen();
    // The failing finish keeps the genuine purchase in the store, so that it can be copied. A new
    // transaction id keeps the copy from passing as the one already delivered, and its changed
    // text no longer matches what was signed.
    shop().faults.failsFinish = true;
    buy("pm_pack1");
    StorePurchase forged = shop().pendingPurchases().at(0);
    forged.transactionId = "another";
    forged.signedData = R"({"orderId":"another","productId":"pm_pack1"})";
    shop().purchasesUpdatedEvent.dispatch({forged});
    settle();
    EXPECT_THAT(heard, ElementsAre("got pm_pack1", "failed pm_pack1"));
}

TEST_F(Purchases, WaitOnDiskWithoutAHandlerOrInTheBackgroundAndComeNewestFirst) {
    start();
    buy("pm_pack1");
    buy("pm_pack2");
    EXPECT_TRUE(OVPurchases::isPayingUser());
    startAndListen();
    // The second registration delivers nothing more, because the first emptied the waiting list.
    listen();
    EXPECT_THAT(heard, ElementsAre("got pm_pack2", "got pm_pack1"));

    heard.clear();
    host->goToBackground();
    buy("pm_starter");
    EXPECT_THAT(heard, IsEmpty());
    // The product is saved while the game is in the background, so it would survive an ending
    // there; the handler hears of it on the return.
    EXPECT_EQ(onDisk("pendingPurchases"), Value::List{"pm_starter"});
    stayAway(SECOND);
    EXPECT_THAT(heard, ElementsAre("got pm_starter"));
}

TEST_F(Purchases, EveryOtherEndingFreesTheShop) {
    using enum PurchaseState;
    // The middle value is the product the store reports, the last what the handlers should hear. A
    // purchase of a product that was not loaded is dropped silently, and even then the shop must
    // be free again.
    const std::tuple<PurchaseState, const char*, std::vector<std::string>> cases[] = {
        {Deferred, "pm_pack1", {}},
        {Refunded, "pm_pack1", {}},
        {Removed, "pm_pack1", {}},
        {NotAllowed, "pm_pack1", {}},
        {Purchased, "not_loaded", {}},
        {Failed, "pm_pack1", {"failed pm_pack1"}},
        {Cancelled, "pm_pack1", {"cancelled pm_pack1"}},
    };
    for (const auto& [state, productId, expected] : cases) {
        heard.clear();
        startAndListen();
        OVPurchases::purchaseProduct("pm_pack1");
        // The event is sent by hand while the payment sheet is still unanswered, so states the
        // sheet does not offer can be tried.
        shop().purchasesUpdatedEvent.dispatch({{"t", productId, state}});
        settle();
        EXPECT_FALSE(OVPurchases::isPurchaseInProgress()) << static_cast<int>(state);
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(OVPurchases::isPayingUser());
    }
}

TEST_F(Purchases, FailuresGoToTheHandlersOrElseToAnAlert) {
    start();
    buy("pm_pack1", 3);
    EXPECT_EQ(sheet()->text,
              "The purchase of item \"20 diamonds\" has failed with error 6. No money was taken from your account.");
    choose(1);

    listen();
    buy("pm_pack1", 2);
    buy("pm_pack1", 3);
    // No purchase is under way by now, so there is no product to name and the handler gets
    // "unknown".
    shop().purchaseFailedEvent.dispatch({"-1005"});
    EXPECT_THAT(heard, ElementsAre("cancelled pm_pack1", "failed pm_pack1", "cancelled unknown"));
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_FALSE(OVPurchases::isPurchaseInProgress());
}

TEST_F(Purchases, AreRefusedUntilTheStoreAndItsProductsAreThere) {
    boot();
    shop().faults.failsProducts = true;
    init();
    listen();
    OVPurchases::purchaseProduct("pm_pack1");
    settle();
    EXPECT_EQ(OVPurchases::getProductPrices(), nullptr);

    shop().faults.failsProducts = false;
    // This request still fails because the products are not there yet, but it starts a new load,
    // which brings in all three.
    OVPurchases::purchaseProduct("pm_pack2");
    settle();
    EXPECT_THAT(heard, ElementsAre("failed pm_pack1", "failed pm_pack2"));
    EXPECT_THAT(*OVPurchases::getProductPrices(), SizeIs(3));

    OVPurchases::purchaseProduct("pm_pack4");
    EXPECT_EQ(sheetTitle(), "Invalid product");
    choose(1);
    shop().faults.forbidsPayments = true;
    OVPurchases::purchaseProduct("pm_pack1");
    EXPECT_EQ(sheetTitle(), "Store not available");
    // Both refusals by alert leave the handlers uncalled, so the two earlier failures are still
    // the only entries.
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_FALSE(OVPurchases::isPurchaseInProgress());
}

} // namespace
} // namespace pelmora
