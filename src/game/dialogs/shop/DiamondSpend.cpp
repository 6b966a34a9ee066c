/*
 * Carries out a diamond purchase in two stages: a cloud sync, then settle, which checks the
 * balance, takes the price and calls deliver. Each path ends in onEnd, so a caller can free its
 * buttons there.
 */
#include "game/dialogs/shop/DiamondSpend.h"

#include "game/app/BonusesBank.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/ParseDB.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/notices/NoInternetDialog.h"
#include "game/dialogs/shop/DiamondsDialog.h"

namespace pelmora {

void afterDiamondSync(Callback onSynced, Callback onFailed) {
    // The cloud manager's listeners own the wait, so it ends with the game. The first answer disarms the other one.
    const auto waiting = std::make_shared<std::pair<Callback, Callback>>(std::move(onSynced), std::move(onFailed));
    const auto answer = [waiting](bool isSynced) {
        // Both callbacks are moved out before one is called, so a later answer finds an empty pair
        // and does nothing.
        const auto [success, failure] = std::exchange(*waiting, {});
        if (const Callback& handler = isSynced ? success : failure) {
            handler();
        }
    };
    // Listeners are in place before the sync starts, so even an immediate answer is heard.
    cloudManager().onDiamondsSyncedEvent.listenOnce([answer] { answer(true); });
    cloudManager().onDiamondsSyncFailedEvent.listenOnce([answer] { answer(false); });
    cloudManager().syncDiamonds();
}

void DiamondSpend::start() const {
    afterDiamondSync(
        [spend = *this] {
            spend.settle();
            spend.onEnd();
        },
        [onEnd = onEnd] {
            openDialog<NoInternetDialog>();
            onEnd();
        });
}

void DiamondSpend::settle() const {
    if (isStillWanted && !isStillWanted()) {
        return;
    }
    const int left = bonusesBank().diamondCount() - price;
    // An exact balance is enough: 19 diamonds at a price of 19 leave 0.
    if (left < 0) {
        openDialog<DiamondsDialog>();
        return;
    }
    bonusesBank().setDiamondCount(left);
    ParseDB::instance().updatePlayer({{"diamonds", left}});
    deliver();
    GameEconomy::logSpent(EconomyItemType::DIAMONDS, price, itemType, itemCount, location);
    CloudManager::logBoostersPurchased(product, locationName, appData().levelNum);
}

} // namespace pelmora
