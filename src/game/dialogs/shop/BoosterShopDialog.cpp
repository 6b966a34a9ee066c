/*
 * Shows one booster card and sells it through DiamondSpend, which syncs the balance before it
 * takes any diamonds. The booster number picks the table row, the item type and the stock to
 * raise. Delivery is a free function with its values bound in, so a paid purchase is handed over
 * even if the dialog has closed meanwhile. On a level the countdown stands still from build to
 * startDestroy.
 */
#include "game/dialogs/shop/BoosterShopDialog.h"

#include "game/app/BonusesBank.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/shop/BoosterData.h"
#include "game/dialogs/shop/DiamondSpend.h"
#include "game/dialogs/shop/ShopCards.h"
#include "game/dialogs/shop/ShopCounter.h"

namespace pelmora {

namespace {

// By booster number, from 1.
constexpr std::array ITEMS_NAMES{BoosterData::SIMPLE, BoosterData::CROSS, BoosterData::COLOR};
// Runs parallel to ITEMS_NAMES, so both must keep the same order. Number 2 reads index 1 in each:
// the cross bomb, 3 pieces for 19 diamonds.
constexpr std::array ITEM_TYPES{PItemType::BOMB_SIMPLE, PItemType::BOMB_CROSS, PItemType::BOMB_COLOR};

constexpr double ITEM_POS_X = 330;

// Does nothing without a level, as the shop can also be opened elsewhere.
void setCountdownActive(bool isActive) {
    if (loc()) {
        loc()->levelProgress->isActive = isActive;
    }
}

std::string placeName() {
    if (loc()) {
        return Locations::InLevelName;
    }
    return isOnLevelMap() ? Locations::LevelMapName : "";
}

void deliver(int boosterNum, int count) {
    playSound(Sound::BuyBoostersS);
    // The stock is raised and saved before the bar is redrawn and listeners hear of the purchase,
    // so they find the new count.
    BonusesBank::bombCount(boosterNum) += count;
    appData().write();
    if (loc()) {
        loc()->updateYPositions();
        redrawBoosterBar();
        loc()->buyBoosterEvent.dispatch();
    }
}

} // namespace

void BoosterShopDialog::build() {
    Dialog::build();
    BoosterData::updateFromAppStore();
    createFramedPanel(918, 998, getText(Language::candy_shop));
    addStaticMovie(*_panel, "A_D_bg_dialog4Mc", {73, 176});
    _diamondCounter = ShopCounter::show(true);
    if (!appData().wasAnyPurchase) {
        addTextBlock(*_panel, getText(Language::TXT_AnyPurchase), {centerX(), 668}, {.rowSpacing = 4, .maxWidth = 800});
    }
    createCloseButton();
    setCountdownActive(false);

    _shopItem = make<ShopItem>(ITEM_POS_X, *BoosterData::getObjectData(ITEMS_NAMES.at(_itemToShow - 1)));
    _shopItem->buyEvent.addListener(this, &BoosterShopDialog::onBuy);
    _panel->addChild(_shopItem->content);
    adaptDialogSize();
}

void BoosterShopDialog::onBuy() {
    if (!acceptTap()) {
        return;
    }
    const BoosterData& item = _shopItem->itemData;
    // The callback at the end is weak, because the sync may outlast the dialog. It frees the
    // buttons for another purchase.
    DiamondSpend{.price = item.price,
                 .itemType = ITEM_TYPES.at(_itemToShow - 1),
                 .itemCount = item.count,
                 .product = std::string(item.name),
                 .location = Locations::getLocation(),
                 .locationName = placeName(),
                 .deliver = std::bind_front(&deliver, _itemToShow, item.count),
                 .onEnd = weakly(this, [this] { _isAllEnabled = true; })}
        .start();
}

void BoosterShopDialog::startDestroy() {
    setCountdownActive(true);
    ShopCounter::slideOut(*_diamondCounter);
    Dialog::startDestroy();
}

void BoosterShopDialog::destroy() {
    ShopCounter::remove(_diamondCounter);
    _shopItem->destroy();
    Dialog::destroy();
}

} // namespace pelmora
