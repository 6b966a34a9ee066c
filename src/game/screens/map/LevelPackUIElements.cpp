/*
 * Puts together the fixed overlay of the level map: plates, buttons, a sync sign, and icons that
 * depend on the player's state. build() creates the lasting parts once, while updateIcons() tears
 * the icons down and makes them anew, for instance when the social connection changes. The chest
 * and login icons share _columnY, which addToColumn() moves down with each one. Dialog requests
 * are passed on to _dialogs.
 */
#include "game/screens/map/LevelPackUIElements.h"

#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/CrossPromoIcon.h"
#include "game/app/GamePlayConfig.h"
#include "game/chest/map/IconManagerChestEvent.h"
#include "game/chest/map/LevelsMapIconChestEvent.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/FbManager.h"
#include "game/dialogs/offers/SpecialOffersDialog.h"
#include "game/screens/map/LevelPackButtons.h"
#include "game/screens/map/LevelPackDialogsWithPriority.h"
#include "game/screens/map/PushSalesIcon.h"
#include "game/screens/map/SyncView.h"
#include "game/ui/StageEdges.h"
#include "game/ui/plates/DiamondCounter.h"
#include "game/ui/plates/StarProgress.h"

namespace pelmora {
namespace {

constexpr double LEFT_MARGIN = 32;
constexpr double CONNECT_ICON_X = 64;
constexpr double ICON_Y_MARGIN = 300;
constexpr double SYNC_VIEW_LIFT = 210; // Clear of the banner, also while it wobbles.

} // namespace

double LevelPackUIElements::panelsAdaptedYpos() {
    return adaptSize(platesTop());
}

double LevelPackUIElements::START_ICON_POS_Y() {
    return adaptSize(safeTop() + 180);
}

void LevelPackUIElements::build() {
    View::build();
    createContent(_target.lock());

    _syncView = make<SyncView>();
    addAt(*content, _syncView->content, {DESIGN_WIDTH / 2 - 85, safeBottom() - SYNC_VIEW_LIFT});
    // The member is emptied before the view is freed, so destroy() doesn't later get a view that
    // is already gone.
    _syncView->removeEvent.addListener(this, [this] { freeViewObject(std::exchange(_syncView, nullptr)); });

    createIcons();
    _starProgress = make<StarProgress>();
    addAt(*content, _starProgress->content, {LEFT_MARGIN, platesTop()});
    diamondCounter = make<DiamondCounter>(true);
    // The counter hangs on the diamond layer rather than in content, so destroy() has to free it
    // by itself.
    appLayers().diamond->addChild(diamondCounter->content);
    _buttons = make<LevelPackButtons>(content);
    _dialogs = make<LevelPackDialogsWithPriority>();

    _crossPromoIcon = make<CrossPromoIcon>(content);
    if (_crossPromoIcon->isInited()) {
        _crossPromoIcon->setPositions();
        addLiveContent(_crossPromoIcon->promoButton);
    }

    // fbManager may not exist yet, so the listeners are tried now and again when acceptedPPEvent
    // fires.
    Main::acceptedPPEvent().addListener(this, &LevelPackUIElements::listenToSocialNetwork);
    listenToSocialNetwork();
}

void LevelPackUIElements::listenToSocialNetwork() {
    if (app().fbManager) {
        app().fbManager->fbLogoutEvent.addListener(this, &LevelPackUIElements::updateIcons);
        app().fbManager->facebookConnectedEvent.addListener(this, &LevelPackUIElements::updateIcons);
    }
}

void LevelPackUIElements::updateIcons() {
    // A late event must not put new icons on a view that is gone.
    if (!isDisposed()) {
        destroyIcons();
        createIcons();
    }
}

void LevelPackUIElements::createIcons() {
    _columnY = START_ICON_POS_Y();

    _chestIconManager = make<IconManagerChestEvent>();
    // The state is settled before the listeners are added, so iconVisible() decides about the
    // first icon and the events serve later changes.
    _chestIconManager->updateState();
    if (_chestIconManager->iconVisible()) {
        showChestIcon();
    } else {
        EventChestEventDialogHide.dispatch();
    }
    _chestIconManager->EventIconVisible.addListener(this, &LevelPackUIElements::showChestIcon);
    _chestIconManager->EventIconDisabled.addListener(this, &LevelPackUIElements::hideChestIcon);

    // The login icon needs all three: no Facebook connection, enough levels done and no Apple
    // sign-in.
    if (!appData().isFacebookConnected && appData().maxDoneLevel >= GamePlayConfig::FB_SHOW_LEVEL &&
        !app().appleSignIn->isSignedIn()) {
        _connectIcon = make<FacebookConnectIcon>();
        addToColumn(*_connectIcon, CONNECT_ICON_X);
    }
    if (SpecialOffersDialog::canShowPushSaleIcon()) {
        // The sale icon is given the content directly and takes no place in the column.
        _saleIcon = make<PushAwesomeSaleIcon>(content);
    }
}

void LevelPackUIElements::destroyIcons() {
    // Needs createIcons() to have run, as the manager is used unchecked. The exchanges below leave
    // the members null, so showChestIcon() can create its icon again.
    _chestIconManager->destroy();
    freeViewObject(std::exchange(_connectIcon, nullptr));
    freeViewObject(std::exchange(_saleIcon, nullptr));
    freeViewObject(std::exchange(_chestIcon, nullptr));
}

void LevelPackUIElements::addToColumn(const View& icon, double x) {
    // With safeTop() 0, the first icon lands at 180 and the second at 480, before adaptSize. An
    // icon that appears later takes the next place below.
    content->addChild(icon.content)->setPosition(adaptSize(x), _columnY);
    _columnY += adaptSize(ICON_Y_MARGIN);
}

void LevelPackUIElements::showChestIcon() {
    // Keeps a repeated event from adding a second icon.
    if (!_chestIcon) {
        _chestIcon = make<LevelsMapIconChestEvent>();
        addToColumn(*_chestIcon, LEFT_MARGIN);
        _chestIconManager->eventIcon = _chestIcon;
    }
}

void LevelPackUIElements::hideChestIcon() {
    EventChestEventDialogHide.dispatch();
    freeViewObject(std::exchange(_chestIcon, nullptr));
    _chestIconManager->eventIcon = nullptr;
}

void LevelPackUIElements::updateOnBuy() {
    _buttons->updateOnBuy();
    if (_crossPromoIcon->isInited()) {
        _crossPromoIcon->setPositions();
    }
}

void LevelPackUIElements::showDialogsWithPriority(int levelNum) {
    _dialogs->showDialogs(levelNum);
}

void LevelPackUIElements::showPreLevelDialog(int levelNum) {
    _dialogs->showPreLevelDialog(levelNum);
}

void LevelPackUIElements::destroy() {
    Main::acceptedPPEvent().removeListeners(this);
    // Asked anew, as fbManager may have come into being after build().
    if (app().fbManager) {
        app().fbManager->fbLogoutEvent.removeListeners(this);
        app().fbManager->facebookConnectedEvent.removeListeners(this);
    }
    destroyIcons();
    for (const auto& part : std::initializer_list<std::shared_ptr<View>>{_syncView, _buttons, _starProgress,
                                                                         diamondCounter, _dialogs, _crossPromoIcon}) {
        freeViewObject(part);
    }
    View::destroy();
}

} // namespace pelmora
