/*
 * Checks that purchases and gifts reach the player's saved counts and are shown in dialogs. The
 * web is offline, so no answer from the cloud can change the sums, which build on the start values
 * of 30 diamonds and two of each bomb. Crediting and showing are separate steps: the counts are
 * saved at once, while dialogs wait for a screen.
 */
#include "game/app/BonusesBank.h"
#include "game/app/GameBlocker.h"
#include "game/dialogs/gifts/BatchDialog.h"
#include "game/ui/dialogs/OkButtonDialog.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

class RewardsTest : public GameTest {
protected:
    /// Without a cloud, the counts stay as the game left them.
    void SetUp() override { host().web().setOnline(false); }

    template <class DialogType>
    static int countOf() {
        // The dynamic cast also counts dialogs of a type derived from the one asked for.
        return static_cast<int>(std::ranges::count_if(
            screen().dialogs(), [](const auto& dialog) { return dynamic_cast<DialogType*>(dialog.get()) != nullptr; }));
    }
};

TEST_F(RewardsTest, PurchasesAreCreditedAndTheFirstEndsTheAdsForGood) {
    boot();
    EXPECT_GT(app().bottomAdHeight(), 0);
    // An unknown product must not count as a purchase, or it would end the ads.
    app().itemPurchased("pm_unknown");
    EXPECT_FALSE(appData().wasAnyPurchase);

    app().gameBlocker->createBlock();
    app().itemPurchased("pm_pack2_sale");
    // A completed purchase lifts the block that was raised beforehand.
    EXPECT_FALSE(app().gameBlocker->isBlocking());
    app().itemPurchased("pm_awesome");
    EXPECT_EQ(countOf<OkButtonDialog>(), 1);

    shutDown();
    launch();
    EXPECT_EQ(appData().diamondCount, 30 + 55 + 45);
    // The bought diamonds, 55 + 45, are counted separately as well, without the 30 the player
    // started with.
    EXPECT_EQ(appData().extraDiamondCount, 55 + 45);
    EXPECT_EQ(std::tie(appData().bomb1Count, appData().bomb2Count, appData().bomb3Count), std::make_tuple(6, 6, 4));
    // Read after a new launch, so the end of the ads must have been saved and not just applied to
    // the running game.
    EXPECT_EQ(app().bottomAdHeight(), 0);
    EXPECT_TRUE(Main::CONFIG().paid);
}

TEST_F(RewardsTest, APendingPurchaseIsCreditedOnceAtTheNextStart) {
    // Placed before boot(), as if an earlier run had ended before crediting it. The pack adds 20
    // to the initial 30.
    storage->openStore("ovdata_pelmora").set("pendingPurchases", Value::List{"pm_pack1"});
    boot();
    EXPECT_EQ(saveStore().flushed["diamondCount"], Value(50));
    shutDown();
    host().web().setOnline(false);
    boot();
    // A second start finds nothing left to credit; a pending entry that stayed in the store would
    // give 70.
    EXPECT_EQ(appData().diamondCount, 50);
}

TEST_F(RewardsTest, PopupsWaitForAScreen) {
    launch();
    app().rewardUserWithBonus(2, 0, 1);
    app().rewardUserForFacebook();
    app().itemPurchaseFailed("pm_pack1");
    app().itemPurchaseCancelled("");
    app().onMailSendSucc();
    // The rewards add 18 to the initial 30 and are flushed before any screen exists, so closing
    // the game now would not lose them.
    EXPECT_EQ(saveStore().flushed["diamondCount"], Value(48));
    waitForScreen();
    EXPECT_EQ(countOf<BatchDialog>(), 3);
    EXPECT_EQ(countOf<OkButtonDialog>(), 1);
}

} // namespace

} // namespace pelmora
