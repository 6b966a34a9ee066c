/*
 * Turns changes in what the player owns into records and hands them to
 * CloudManager::logGameEconomy. The public methods differ in the action they pass to logAction,
 * which adds the current level and game mode. Enumerators travel as their integers, so renumbering
 * one would make new records disagree with those already stored.
 */
#include "game/cloud/GameEconomy.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/board/GameModes.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/Parse.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"

namespace pelmora {

namespace {

// Only a spend names a bought item; the defaults make the other actions send 0 for both itemPType
// and itemPAmount.
void logAction(GameEconomy::Action action, EconomyItemType item, int count, int location,
               PItemType boughtItem = PItemType::NONE, int boughtCount = 0) {
    Value::Record record{{"action", static_cast<int>(action)},
                         {"itemType", static_cast<int>(item)},
                         {"itemAmount", count},
                         {"itemPType", static_cast<int>(boughtItem)},
                         {"itemPAmount", boughtCount},
                         {"location", location},
                         {"levelNum", appData().levelNum},
                         {"levelMode", GameModes::GetGameMode()}};
    // An unknown install date is left out of the record, not sent as a date with no content.
    if (!appData().installDateTime.empty()) {
        record["installDateTime"] = Parse::date(appData().installDateTime);
    }
    CloudManager::logGameEconomy(record);
}

} // namespace

void GameEconomy::logSpent(EconomyItemType itemType, int itemCount, PItemType pItemType, int pItemCount, int location) {
    logAction(Action::SPENT, itemType, itemCount, location, pItemType, pItemCount);
}

void GameEconomy::logBought(EconomyItemType itemType, int itemCount, int location) {
    logAction(Action::BOUGHT, itemType, itemCount, location);
}

void GameEconomy::logGot(EconomyItemType itemType, int itemCount, int location) {
    logAction(Action::GOT, itemType, itemCount, location);
}

void GameEconomy::logBoughtPushSale(const PushSalesDiamondItemData& itemData, int location) {
    for (const auto& [item, count] : {std::pair{EconomyItemType::BOMB_SIMPLE, itemData.bomb1Count},
                                      {EconomyItemType::BOMB_CROSS, itemData.bomb2Count},
                                      {EconomyItemType::BOMB_COLOR, itemData.bomb3Count}}) {
        // A bundle with counts 3, 0 and 1 makes two records, one for BOMB_SIMPLE and one for
        // BOMB_COLOR.
        if (count > 0) {
            logBought(item, count, location);
        }
    }
}

} // namespace pelmora
