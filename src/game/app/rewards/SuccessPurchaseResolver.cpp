/*
 * Carries a completed purchase through to its end. A transaction already on the saved list stops
 * it at once; otherwise the product id is looked up, first among the diamond packs and then among
 * the bundles. The credit is saved before the ads, the log and the screens are dealt with, so it
 * does not depend on the steps that follow. These steps share appData(), which holds the list of
 * credited transactions and the flags that decide what else is done.
 */
#include "game/app/rewards/SuccessPurchaseResolver.h"

#include "base/Diagnostics.h"
#include "framework/sound/SoundManager.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/BonusesBank.h"
#include "game/board/GameLocation.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/GameEconomy.h"
#include "game/cloud/Locations.h"
#include "game/cloud/ParseDB.h"
#include "game/dialogs/offers/SpecialOffersDialog.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"
#include "game/screens/Screen.h"
#include "game/screens/map/PushSalesIcon.h"
#include "services/OVPurchases.h"

#include <algorithm>

namespace pelmora {

namespace {

/// Far more than a store ever leaves unfinished.
constexpr std::size_t REMEMBERED_TRANSACTIONS = 100;

// An empty id names no transaction, so it never counts as credited: two purchases without an id
// are both credited.
bool wasCredited(const std::string& transactionId) {
    return !transactionId.empty() && std::ranges::count(appData().creditedTransactions, transactionId) > 0;
}

void noteCredited(const std::string& transactionId) {
    if (transactionId.empty()) {
        return;
    }
    std::vector<std::string>& credited = appData().creditedTransactions;
    // With 100 ids stored, the oldest at the front makes room and the list stays at 100.
    if (credited.size() >= REMEMBERED_TRANSACTIONS) {
        credited.erase(credited.begin());
    }
    credited.push_back(transactionId);
}

/// One write holds the credit and the note of its transaction, so that a game ended at any moment has both or neither.
void credit(int diamonds, const PushSalesDiamondItemData* bundle, const std::string& transactionId) {
    noteCredited(transactionId);
    // A plain pack comes with a null bundle and adds diamonds alone.
    if (bundle != nullptr) {
        BonusesBank::bomb1Count() += bundle->bomb1Count;
        BonusesBank::bomb2Count() += bundle->bomb2Count;
        BonusesBank::bomb3Count() += bundle->bomb3Count;
    }
    bonusesBank().addDiamonds(diamonds);
    appData().write();
    cloudManager().syncDiamonds();
}

void removeAds() {
    app().disableAds();
    appData().write();
    app().parseDB->updatePlayer({{"isPaid", true}});
    if (app().currentScreen() != nullptr) {
        app().itemPurchasesAdsRemoved();
    }
}

void logPurchase(const std::string& productId, int diamonds, const PushSalesDiamondItemData* bundle) {
    const std::string locationName = Locations::getIAPlocationName();
    trace("locationName:" + locationName);
    const auto location = Locations::getLocationByName(locationName);
    GameEconomy::logBought(EconomyItemType::DIAMONDS, diamonds, location);
    if (bundle != nullptr) {
        GameEconomy::logBoughtPushSale(*bundle, location);
    }
    const AppData& data = appData();
    // Outside a level, levelNum and loses go out as null, because the stored level number then
    // says nothing about where the purchase was made.
    const bool isInLevel = loc() != nullptr;
    CloudManager::logIAP({{"levelNum", isInLevel ? Value(data.levelNum) : Value()},
                          {"loses", isInLevel ? Value(data.loses.ofLevel(data.levelNum)) : Value()},
                          {"product", productId},
                          {"location", locationName},
                          {"maxDoneLevel", data.maxDoneLevel}});
}

} // namespace

void SuccessPurchaseResolver::itemPurchased(const std::string& productId, const std::string& transactionId) {
    if (wasCredited(transactionId)) {
        trace("The purchase " + transactionId + " was credited before");
        return;
    }
    app().snd->playSound(Sound::BuyS);
    const auto* pack = DiamondItemData::getObjectData(productId);
    // Past the check below exactly one of the two pointers is set, which is what lets the count be
    // taken from bundle whenever pack is null.
    const auto* bundle = pack == nullptr ? PushSalesDiamondItemData::getObjectData(productId) : nullptr;
    if (pack == nullptr && bundle == nullptr) {
        return;
    }
    const int diamonds = pack != nullptr ? pack->count : bundle->diamondCount;
    credit(diamonds, bundle, transactionId);
    // Asked after credit(), because that is where the purchase gets written.
    if (appData().notFlushed) {
        OVPurchases::keepPending(productId);
    }
    if (!appData().wasAnyPurchase) {
        removeAds();
    }
    if (loc() != nullptr) {
        loc()->updateYPositions();
    }
    logPurchase(productId, diamonds, bundle);

    if (Screen* screen = app().currentScreen()) {
        screen->updateOnBuy();
    }
    DiamondsDialog::onDestroyAfterBuy();
    SpecialOffersDialog::onDestroyAfterBuy();
    PushSalesIcon::onDestroyAfterBuy();
}

} // namespace pelmora
