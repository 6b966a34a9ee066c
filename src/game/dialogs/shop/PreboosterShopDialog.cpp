/*
 * Sells one kind of pre-level booster for diamonds and, for the left kind, offers a free bomb for
 * watching an ad. Both ways end in credit, which raises the stock, saves it and tells the opener
 * through updateMethod. The diamond path waits for a sync and closes the shop on delivery, whereas
 * the ad path closes it as soon as the ad is requested. Callbacks therefore hold copies or weak
 * links instead of relying on the dialog.
 */
#include "game/dialogs/shop/PreboosterShopDialog.h"

#include "base/Text.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/level/Prebooster.h"
#include "game/dialogs/shop/BoosterData.h"
#include "game/dialogs/shop/DiamondSpend.h"
#include "game/ui/dialogs/InformationDialog.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

void credit(const Prebooster& booster, int count, const Callback& updateMethod) {
    booster.stock() += count;
    appData().write();
    // Runs after the stock is raised and saved, so the opener reads the new count.
    if (updateMethod) {
        updateMethod();
    }
}

void grantFreeBomb(const Callback& updateMethod) {
    // The reward is one bomb whatever the table's count says, as that applies to the paid handful.
    credit(Prebooster::ofKind(Prebooster::BOMB), 1, updateMethod);
    GameEconomy::logGot(EconomyItemType::PRELEVEL_SIMPLE, 1, Locations::PRELEVEL);
    CloudManager::logBoostersPurchased("bomb1-pl-free", "PreLevelDialog", appData().levelNum);
}

void apologize(const char* textKey) {
    InformationDialog::add(getText(textKey))->createCaption(getText(Language::contact_support_cancel_title));
}

} // namespace

// _itemData is looked up through _booster, so _booster has to stay declared first. The lookup is
// dereferenced unchecked: each Prebooster's itemName needs a row in the BoosterData table.
PreboosterShopDialog::PreboosterShopDialog(int boosterType, Callback updateMethod)
    : _booster(Prebooster::ofKind(boosterType)),
      _itemData(*BoosterData::getObjectData(_booster.itemName)),
      _updateMethod(std::move(updateMethod)) {}

std::shared_ptr<PreboosterShopDialog> PreboosterShopDialog::create(int boosterType, Callback updateMethod) {
    return openDialog<PreboosterShopDialog>(boosterType, std::move(updateMethod));
}

void PreboosterShopDialog::build() {
    Dialog::build();
    createFramedPanel(918, 1178, toUpper(getText(_booster.titleKey)));
    addLoopMovie(*_panel, _booster.iconMovie, {centerX(), 340})->setScale(1.4);
    addTextBlock(*_panel, "+" + std::to_string(_itemData.count), {590, 452}, {.size = 56});
    addTextBlock(*_panel, getText(_booster.nameKey), {centerX(), 650}, BODY_TEXT);
    createButtons();
    createCloseButton();
    adaptDialogSize(adaptSize(80));
    tweenDialog();
}

void PreboosterShopDialog::createDialog() {
    addStaticMovie(*_panel, "PreLevel_booster_shopMc");
    centerPanel();
}

void PreboosterShopDialog::createButtons() {
    constexpr double BUTTON_WIDTH = 720;
    constexpr double TEXT_Y = 73;
    const bool offersAd = _booster.kind == LEFT_B_SIMPE;

    const auto buy = makePictureButton("btn_boosterPricePL", {this, &PreboosterShopDialog::onBuy});
    addTextBlock(*buy, getText(Language::PREBOOSTER_DIALOG_GET_IT_FOR), {250, TEXT_Y},
                 {.color = WHITE, .maxWidth = 380});
    addTextBlock(*buy, std::to_string(_itemData.price), {626, TEXT_Y}, {.color = WHITE});
    // With the ad button the two stand at 740 and 930; alone, this one moves down to 820. The left
    // edge of 99 centres a width of 720 on the panel: 99 + 720 + 99 = 918.
    addAt(*_panel, buy, {99, offersAd ? 740.0 : 820.0});

    if (offersAd) {
        const auto watch = makePictureButton("btn_long_blueADSMc", {this, &PreboosterShopDialog::onWatchAd});
        addTextBlock(*watch, getText(Language::PREBOOSTER_DIALOG_GET_FOR_FREE), {410, TEXT_Y},
                     {.color = WHITE, .maxWidth = 0.65 * BUTTON_WIDTH});
        addAt(*_panel, watch, {99, 930});
    }
}

void PreboosterShopDialog::onBuy() {
    if (!acceptTap()) {
        return;
    }
    // The reference is bound to the Prebooster itself, not to the dialog's member, and count and
    // updateMethod are copied. Only closing the shop needs the dialog, and that link is weak.
    const auto deliver = [&booster = _booster, count = _itemData.count, updateMethod = _updateMethod,
                          closeShop = Callback(weakly(this, &PreboosterShopDialog::onClose))] {
        playSound(Sound::BuyBoostersS);
        credit(booster, count, updateMethod);
        closeShop();
    };
    DiamondSpend{.price = _itemData.price,
                 .itemType = _booster.paidItemType,
                 .itemCount = _itemData.count,
                 .product = _booster.itemName,
                 .location = Locations::PRELEVEL,
                 .locationName = Locations::LevelMapName,
                 .deliver = deliver,
                 .onEnd = weakly(this, [this] { _isAllEnabled = true; })}
        .start();
}

void PreboosterShopDialog::onWatchAd() {
    // Asked before the ad is requested, so that without one the shop stays open behind the
    // apology.
    if (!OVMobileUtils::isRewardedAdAvailable()) {
        playClick();
        apologize(Language::PREBOOSTER_DIALOG_CANT_WATCH);
        return;
    }
    // None of these callbacks touches the dialog, so they may run after onClose. bind_front stores
    // its own copy of _updateMethod.
    OVMobileUtils::showRewardedAd(
        std::bind_front(&grantFreeBomb, _updateMethod), [] { apologize(Language::PREBOOSTER_NO_DESCRIPTION); },
        [] { apologize(Language::PREBOOSTER_DIALOG_CANT_WATCH); });
    onClose();
}

} // namespace pelmora
