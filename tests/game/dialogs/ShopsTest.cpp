#include "DialogsTest.h"
#include "framework/util/TimeUtils.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/offers/SpecialOffersDialog.h"
#include "game/dialogs/shop/BoosterShopDialog.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/dialogs/shop/NoAdsDialog.h"
#include "game/ui/Language.h"
#include "services/OVMobileUtils.h"
#include "standins/StandIns.h"
#include "standins/TestStore.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

// Ends in a no-break space, which has to match the shown text exactly, as a plain space would not.
const std::string USUAL_PRICE = "Usual price:\u00a0";

class ShopsTest : public DialogsTest {
protected:
    // The fault has to be set before start(), so that the built-in dollar prices stay in force
    // until a test calls listPrices().
    void startWithoutPrices() {
        host().standIns().store().faults.failsProducts = true;
        start();
    }

    // Whole prices come out without decimals: 3 becomes "3 kr" and 2.99 becomes "2.99 kr".
    void listPrices(const std::map<std::string, double>& prices) {
        std::vector<StoreProduct> products;
        for (const auto& [id, price] : prices) {
            products.push_back({.id = id, .price = price, .priceText = fmt::format("{} kr", price)});
        }
        host().standIns().store().productsLoadedEvent.dispatch(products);
    }

    // The texts are copied while the offer is still open, and the offer is closed again so that
    // the next call starts without it.
    std::vector<std::string> textsOfOffer(const SaleData& sale) {
        const auto offer = SpecialOffersDialog::open(sale);
        run(1);
        const auto shown = texts();
        closeTopDialog();
        return shown;
    }
};

TEST_F(ShopsTest, TheBoosterShopSellsAgainAndAgainAndFinishesAPurchaseAfterClosing) {
    start();
    // Exactly enough for three purchases at 19, each worth three bombs: 57 - 3 * 19 = 0 and 3 * 3
    // = 9.
    setDiamonds(57, 57);
    appData().bomb2Count = 0;
    enterLevel(14);
    loc()->shopEvent.dispatch(2);
    run(1);
    press("19");
    press("19");
    EXPECT_EQ(saved("bomb2Count"), Value(6));
    EXPECT_FALSE(loc()->levelProgress->isActive);

    // The dialog is removed right after the tap, before the purchase has had time to run, so the
    // third set of bombs must arrive without it.
    play("tap 19");
    screen().getDialog<BoosterShopDialog>()->removeEvent.dispatch();
    run(1);
    EXPECT_EQ(saved("bomb2Count"), Value(9));
    EXPECT_EQ(saved("diamondCount"), Value(0));
}

TEST_F(ShopsTest, TheDiamondShopClosesOnlyAfterAPurchase) {
    start();
    open<NoAdsDialog>();
    press("Open the shop");
    EXPECT_THAT(dialogs(), ElementsAre("DiamondsDialog"));

    const std::string price = DiamondItemData::getObjectData("pm_pack2")->price;
    // Choice 2 leaves the purchase unmade, and the shop must still be there behind the message.
    // Choice 1 buys, which closes the shop and leaves only the message.
    play("tap " + price + "; wait 1; choose 2; wait 1");
    press("OK");
    EXPECT_THAT(dialogs(), ElementsAre("DiamondsDialog"));

    play("tap " + price + "; wait 1; choose 1; wait 3");
    EXPECT_THAT(dialogs(), ElementsAre("OkButtonDialog"));
    // Only the 55 diamonds of the completed purchase are added to the 30, so the attempt before it
    // gave nothing.
    EXPECT_EQ(appData().diamondCount, 30 + 55);
}

TEST_F(ShopsTest, TheVersionUnderReviewReachesEveryBundleWithoutACountdown) {
    // Must be in place before start(), when the configuration is read. Doubled braces are how fmt
    // writes a single one, so a version of 7 would give {"params": {"config_android":
    // {"reviewVersion": 7}}}. An empty Fate leaves other requests to their usual answer.
    interceptor = [](const WebRequest& request) {
        const auto body = fmt::format(R"({{"params": {{"config_android": {{"reviewVersion": {}}}}}}})", Main::VERSION);
        return request.url.ends_with("/config") ? WebRouter::Fate{.answer = WebResponse{200, body}} : WebRouter::Fate{};
    };
    start();
    open<DiamondsDialog>();
    for (const auto& [key, saving] : {std::pair{Language::STARTER_PACK, "-70%"},
                                      {Language::AWESOME_PACK, "-80%"},
                                      {Language::ULTIMATE_PACK, "-90%"}}) {
        press(getText(key));
        // A running countdown would show as a text beginning with "00:", so no text may start that
        // way.
        EXPECT_THAT(texts(), AllOf(Contains(saving), Not(Contains(testing::StartsWith("00:")))));
        closeTopDialog();
    }
}

TEST_F(ShopsTest, PacksTakeOnlySensiblePricesFromTheStore) {
    startWithoutPrices();
    // Starts from the built-in data each time, since otherwise prices from the previous list would
    // carry over into the next result.
    const auto packsAfter = [this](const std::map<std::string, double>& prices) {
        DiamondItemData::reset();
        listPrices(prices);
        DiamondItemData::updateFromAppStore();
        std::string shown;
        for (const char* id : DiamondItemData::packs) {
            shown += fmt::format("{} {}%; ", DiamondItemData::getObjectData(id)->price,
                                 DiamondItemData::getObjectData(id)->save);
        }
        return shown;
    };
    // A list with pack 2 alone changes nothing. With all four listed, the savings are worked out
    // anew and can go below zero, as the -9% shows. A price of 0 is passed over and that pack
    // keeps its built-in price.
    EXPECT_EQ(packsAfter({{"pm_pack2", 3}}), "$1.99 0%; $4.99 9%; $14.99 14%; $39.99 20%; ");
    EXPECT_EQ(packsAfter({{"pm_pack1", 0.99}, {"pm_pack2", 2.99}, {"pm_pack3", 7.99}, {"pm_pack4", 19.99}}),
              "0.99 kr 0%; 2.99 kr -9%; 7.99 kr 8%; 19.99 kr 20%; ");
    EXPECT_EQ(packsAfter({{"pm_pack1", 0}, {"pm_pack2", 3}, {"pm_pack3", 0}}),
              "$1.99 0%; 3 kr 9%; $14.99 14%; $39.99 20%; ");
}

TEST_F(ShopsTest, OffersShowOnlyPricesThatCanBeWorkedOut) {
    startWithoutPrices();
    const auto noUsualPrice = Not(Contains(testing::StartsWith(USUAL_PRICE)));
    // The usual price is worked back from the discount: $1.99 / (1 - 0.8) = 9.95, shown as $10,
    // and $1.99 / (1 - 0.5) = 3.98, shown as $4. A discount of 100 would divide by zero, so no
    // usual price appears.
    EXPECT_THAT(textsOfOffer({.product = "pm_awesome"}),
                IsSupersetOf<std::string>({"-80%", "$1.99", USUAL_PRICE + "$10"}));
    EXPECT_THAT(textsOfOffer({.product = "pm_awesome", .discount = 50, .bomb3Count = 5}),
                IsSupersetOf<std::string>({"-50%", "5", USUAL_PRICE + "$4"}));
    EXPECT_THAT(textsOfOffer({.product = "pm_awesome", .discount = 100}), noUsualPrice);
    EXPECT_THAT(textsOfOffer({.product = "pm_pack2_sale"}), AllOf(Contains("$4.99"), noUsualPrice));

    // For the sale pack the usual price is that of the full-price product, 50 kr for pm_pack2, and
    // so it can appear only once the store has listed it.
    listPrices({{"pm_pack2", 50}, {"pm_pack2_sale", 25}, {"pm_starter", 30}});
    EXPECT_THAT(textsOfOffer({.product = "pm_pack2_sale"}),
                IsSupersetOf<std::string>({"55", "25 kr", USUAL_PRICE + "50 kr"}));
    EXPECT_THAT(textsOfOffer({.product = "pm_starter", .discount = 100}), AllOf(Contains("30 kr"), noUsualPrice));

    EXPECT_FALSE(SpecialOffersDialog::isValid(SaleData{.product = "pm_starter_sale"}));
}

TEST_F(ShopsTest, AnOfferOpensByItselfOnceInTwelveHoursAndClosesWhenItsTimeIsUp) {
    start();
    host().time().moveClock(2 * TimeUtils::DAY + TimeUtils::HOUR);
    ASSERT_TRUE(OVMobileUtils::getIAPSaleData());
    // Sale data alone is not enough: the offer is held back until maxDoneLevel is raised to 10
    // below.
    EXPECT_FALSE(SpecialOffersDialog::canShowAwesomeDealDialog());
    appData().maxDoneLevel = 10;

    ASSERT_TRUE(SpecialOffersDialog::openAutomatically(Locations::LEVEL_MAP));
    EXPECT_TRUE(app().isIAPPromoActive);
    run(1);
    closeTopDialog();
    EXPECT_FALSE(app().isIAPPromoActive);

    // The refused attempt after 11 hours must not restart the wait. Two hours later 13 hours have
    // passed since the first opening, but only two since the refusal.
    host().time().moveClock(11 * TimeUtils::HOUR);
    EXPECT_FALSE(SpecialOffersDialog::openAutomatically(Locations::LEVEL_MAP));
    host().time().moveClock(2 * TimeUtils::HOUR);
    EXPECT_TRUE(SpecialOffersDialog::openAutomatically(Locations::LEVEL_MAP));
    // Moves past the end of the sale while the offer is open, and run() then lets the dialog
    // notice it and close itself.
    host().time().moveClock(2 * TimeUtils::DAY);
    run(2);
    EXPECT_THAT(dialogs(), IsEmpty());
}

} // namespace

} // namespace pelmora
