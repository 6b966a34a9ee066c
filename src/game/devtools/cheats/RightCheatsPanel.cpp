/*
 * Offers buttons that wipe the player's data, open shop and notice dialogs with sample values, and
 * imitate screen safe zones. The dialogs go through openOnScreen(), so they are opened on whatever
 * screen the application supplies. Wiping is the delicate part: clearData() removes the remote
 * records, resets the local state and, for a connected account, leaves forgetSocialAccount() to
 * finish after the logout.
 */
#include "framework/util/MMath.h"
#include "framework/util/MathUtils.h"
#include "game/app/AppData.h"
#include "game/app/Main.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/ParseDB.h"
#include "game/devtools/cheats/CheatOtherDialogs.h"
#include "game/devtools/cheats/CheatPanels.h"
#include "game/devtools/cheats/OpenDialog.h"
#include "game/dialogs/friends/BeatenDialog.h"
#include "game/dialogs/notices/NotificationDialog.h"
#include "game/dialogs/notices/UpdateDialog.h"
#include "game/dialogs/offers/AwesomeDealDialog.h"
#include "game/dialogs/offers/PushSaleDialog.h"
#include "game/dialogs/shop/BoosterShopDialog.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"
#include "services/OVMobileUtils.h"

#include <span>

namespace pelmora {

namespace {

SaleData sampleSale(std::span<const char* const> products, std::optional<std::string> text = {}) {
    // The index runs up to size - 1, so the list must not be empty. Discount and prices are fixed
    // samples and do not depend on the product picked.
    return {.product = products[MMath::randomInt(0, static_cast<int>(products.size()) - 1)],
            .text = std::move(text),
            .discount = 38,
            .newprice = 14.99,
            .oldprice = 23.99};
}

// Passed to logOut() by clearData(). It clears and writes the player's data itself, in addition to
// what clearData() has done.
void forgetSocialAccount() {
    app().fbManager->fbLogoutEvent.dispatch();
    cloudManager().disconnectFb();
    appData().isFacebookConnected = false;
    appData().clear();
    appData().write();
}

} // namespace

void RightCheatsPanel::build() {
    CheatView::build();
    createNewButton("clear data", [this] { clearData(); });
    addSeparator();

    createNewButton("AwesomeDeal 1-4", [] {
        openOnScreen<AwesomeDealDialog>(sampleSale(DiamondItemData::packs, "Only today! Get it now!"));
    });
    createNewButton("PushSale 1-4", [] { openOnScreen<PushSaleDialog>(sampleSale(PushSalesDiamondItemData::packs)); });
    createNewButton("Get Boosters", [] { openOnScreen<BoosterShopDialog>(MathUtils::getRandomInt(1, 3)); });
    createNewButton("Diamonds", &openOnScreen<DiamondsDialog>);
    createNewButton("ADS REM", [] { app().itemPurchasesAdsRemoved(); });
    createNewButton("Hurry Up", [] { openOnScreen<BeatenDialog>(true); });
    createNewButton("Notific", &openOnScreen<NotificationDialog>);
    createNewButton("Update", [] { openOnScreen<UpdateDialog>(123, true); });
    createNewButton("OtherDialogs", [this] {
        openOnScreen<CheatOtherDialogs>();
        hideCheats();
    });
    addSeparator();

    createNewButton("iPX safeZone", [this] { switchSafeZones(); });
}

void RightCheatsPanel::clearData() {
    AppData& data = appData();
    ParseDB::instance().updatePlayer({{"maxDoneLevel", 0}, {"fbReward", false}});
    // The remote removals need the player's id, so they come before the data is cleared.
    cloudManager().removeLevelData(data.playerId, true);
    ParseDB::removePlayer(data.playerId, true);

    // Kept from before clear(), since the decision to log out below depends on the old state.
    const bool wasConnected = data.isFacebookConnected;
    data.clear();
    app().isBottomAds = true;
    Main::CONFIG().paid = false;
    data.write();
    if (app().fbManager && wasConnected) {
        app().fbManager->logOut(&forgetSocialAccount);
    }

    data.profilePictureBitmap = nullptr;
    cloudManager().loadedScoresDataByLevels.clear();
    cloudManager().fbFriendsData.clear();
    OVMobileUtils::clearSavedData();
    // Set after the saved data is cleared, so that the clearing cannot take the configuration away
    // again.
    OVMobileUtils::setRemoteConfig(Main::REMOTE_CONFIG);
    updateScreen();
}

void RightCheatsPanel::switchSafeZones() {
    // The loop goes over addresses so that it changes the zones themselves. Each flips by its own
    // value: 0 becomes adaptSize(150), and anything else becomes 0, so a real inset is not
    // restored by a second press.
    for (double* zone : {&Main::safeZoneTop, &Main::safeZoneBottom}) {
        *zone = *zone == 0 ? adaptSize(150) : 0;
    }
    updateScreen();
    hideCheats();
}

} // namespace pelmora
