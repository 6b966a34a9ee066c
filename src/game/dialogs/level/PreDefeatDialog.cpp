/*
 * Offers to continue a level that has run out, in return for diamonds. The offer appears after a
 * delay; then either `onUseTime` starts a purchase that ends in `playOn`, or closing leads to
 * `giveUp`. In a chest event, closing first asks for confirmation, and the continue button is
 * moved above that question until `closeConfirmation` puts it back. `_giveUpIsSelected` decides in
 * `onRemove` whether the board is told of a defeat.
 */
#include "game/dialogs/level/PreDefeatDialog.h"

#include "game/app/AppLayers.h"
#include "game/app/BonusesBank.h"
#include "game/app/GamePlayConfig.h"
#include "game/board/GameLocation.h"
#include "game/board/GameModes.h"
#include "game/board/hud/LevelProgress.h"
#include "game/chest/level/ExitDialogs.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/shop/DiamondSpend.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/dialogs/shop/ShopCounter.h"

namespace pelmora {

namespace {

constexpr double WIDTH = 918;
constexpr double HEIGHT = 846;
constexpr int PRICE = GamePlayConfig::DIAMONDS_FOR_CONTINUE;

struct Wording {
    const char* titleKey;
    const char* icon;
    const char* textKey;
};

constexpr Wording OUT_OF_TIME{Language::txt_out_time, "preDefeIconPlusTime", Language::TXT_CONTINUE_2};
constexpr Wording OUT_OF_MOVES{Language::TXT_Outof, "preDefeIconPlusFive", Language::TXT_CONTINUE_1};

} // namespace

void PreDefeatDialog::build() {
    KapraDialog::build();
    // Until this call has run, the continue button and the diamond counter are null.
    addDelayedCall(globalClock(), TIME, &PreDefeatDialog::createOffer);
}

void PreDefeatDialog::createOffer() {
    const Wording& wording = loc()->isLevelForTime ? OUT_OF_TIME : OUT_OF_MOVES;
    createPicturePanel(WIDTH, HEIGHT, "bg_dialog6_BgMc");
    createTitle(getText(wording.titleKey));
    addCentered(*_panel, makeStaticMovie(wording.icon), {456, 282});
    addTextBlock(*_panel, getText(wording.textKey), {WIDTH / 2, 574}, BODY_TEXT);
    _diamondCounter = ShopCounter::show(true);

    createCloseButton();
    _continueButton =
        ButtonUtil::createUseTimeButton(getText(Language::BTN_Play_on_for), {}, {this, &PreDefeatDialog::onUseTime});
    addPulsing(_continueButton, {WIDTH / 2, 680}, VAlign::Top);
    adaptDialogSize();
}

void PreDefeatDialog::onUseTime() {
    if (!_isAllEnabled) {
        return;
    }
    playClick();
    // Puts an open question away first, so the continue button is back on the panel before a shop
    // or a purchase starts.
    closeConfirmation();
    if (bonusesBank().diamondCount() < PRICE) {
        // The offer stays open and enabled behind the shop, so the player can tap again after
        // getting diamonds.
        openDialog<DiamondsDialog>();
        return;
    }
    // Blocks a second purchase while this one is under way; `onEnd` lifts the block.
    _isAllEnabled = false;
    // The purchase can outlast the dialog, so `isStillWanted` holds only a weak pointer and
    // answers false once the dialog is gone or disposed.
    DiamondSpend{.price = PRICE,
                 .itemType = PItemType::CONTINUE,
                 .itemCount = 1,
                 .product = "sc2_time1",
                 .location = Locations::PREDEFEAT,
                 .locationName = Locations::PreDefeatName,
                 .isStillWanted = [self = weak(this)] { return !self.expired() && !self.lock()->isDisposed(); },
                 .deliver = weakly(this, &PreDefeatDialog::playOn),
                 .onEnd = weakly(this, [this] { _isAllEnabled = true; })}
        .start();
}

void PreDefeatDialog::playOn() {
    loc()->isPreDefeated = false;
    // `_giveUpIsSelected` is still false here, so `onRemove` reports no defeat.
    close();
    ++loc()->continuesUsed;
    loc()->levelProgress->recastProgress();
}

void PreDefeatDialog::onClose() {
    if (_isAllEnabled && GameModes::isChestEvent()) {
        playClick();
        openConfirmation();
    } else {
        // Also reached in a chest event while a purchase has the dialog disabled; `acceptTap` then
        // decides whether anything happens.
        giveUp();
    }
}

void PreDefeatDialog::giveUp() {
    if (acceptTap()) {
        closeConfirmation();
        _giveUpIsSelected = true;
        close();
    }
}

void PreDefeatDialog::openConfirmation() {
    _confirmExit = openDialog<ChestEventPreDefeatExitDialog>();
    _confirmExit->ExitLevelConfirm.addListener(this, &PreDefeatDialog::giveUp);

    // Added to the dialog layer after the question, so it is drawn above it. It takes over the
    // panel's scale and position, which keeps the button from jumping when it changes parent.
    _liftedLayer = appLayers().dialog->addChild(make<Sprite>());
    _liftedLayer->setScale(_panel->scaleX());
    _liftedLayer->setPosition(_panel->position());
    _liftedLayer->addChild(_continueButton);
    globalClock().tween(_liftedLayer, 0.3).y(_panel->y() + adaptSize(40) * _panel->scaleY());
}

void PreDefeatDialog::closeConfirmation() {
    // The member is emptied before the event goes out, so a repeated or nested call finds null and
    // does nothing.
    if (const auto confirmation = std::exchange(_confirmExit, nullptr)) {
        confirmation->removeEvent.dispatch();
        // The button must leave the lifted layer before that layer is freed.
        _panel->addChild(_continueButton);
        freeImageObject(std::exchange(_liftedLayer, nullptr));
    }
}

void PreDefeatDialog::startDestroy() {
    ShopCounter::remove(_diamondCounter);
    KapraDialog::startDestroy();
}

void PreDefeatDialog::onRemove() {
    if (_giveUpIsSelected && loc()) {
        // Set before the event, so listeners already see the level as defeated.
        loc()->isDefeated = true;
        loc()->defeatEvent.dispatch();
    }
    KapraDialog::onRemove();
}

void PreDefeatDialog::destroy() {
    ShopCounter::remove(_diamondCounter);
    // Null unless the question was still open when the dialog was destroyed.
    freeImageObject(_liftedLayer);
    KapraDialog::destroy();
}

} // namespace pelmora
