/*
 * Runs the sign-in and log-out requests and blocks the game while they last. A log-out first
 * synchronizes the diamonds and goes ahead just if that succeeds, otherwise the player is told to
 * check the internet. Each outcome lifts the block, and a changed account is announced by
 * `refreshButtonsEvent`. The log-out callbacks hold the model weakly, so their remaining steps do
 * not depend on it.
 */
#include "game/dialogs/settings/SaveProgressModel.h"

#include "game/app/GameBlocker.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/shop/DiamondSpend.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/dialogs/OkButtonDialog.h"

namespace pelmora {

namespace {

// A name, the same in every language.
constexpr const char* APPLE = "Apple";

// The block is lifted in any case. The message is dropped if there is no screen or it is not ready
// yet.
void unblockAndTell(const std::string& accountName, const char* textKey) {
    app().gameBlocker->destroyBlock();
    if (Screen* screen = app().currentScreen(); screen && screen->isScreenReady()) {
        screen->openDialog<OkButtonDialog>(accountName, getText(textKey));
    }
}

void onFacebookLoggedOut(const Callback& refreshButtons) {
    app().gameBlocker->destroyBlock();
    // The flag must be cleared before the event and the refresh, as the buttons are chosen by it.
    appData().isFacebookConnected = false;
    appData().write();
    app().fbManager->fbLogoutEvent.dispatch();
    refreshButtons();
    appData().profilePictureBitmap = nullptr;
    // Only the map has elements to update here; on another screen the cast gives null.
    if (auto* map = dynamic_cast<LevelPack*>(app().currentScreen())) {
        map->updateElements();
    }
    cloudManager().disconnectFb();
    cloudManager().loadedScoresDataByLevels.clear();
    cloudManager().fbFriendsData.clear();
    app().onShowSuccessLogOutDialog();
}

} // namespace

// Static, so that the steps capture no model. If the sync fails, `logOut` is not called and the
// account stays connected.
void SaveProgressModel::logOutAfterSync(const std::string& accountName, Callback logOut) {
    app().gameBlocker->createBlock();
    afterDiamondSync(
        [logOut = std::move(logOut)] {
            // The block's time limit starts anew.
            app().gameBlocker->createBlock();
            logOut();
        },
        [accountName] { unblockAndTell(accountName, Language::APPLE_CHECK_INTERNET); });
}

void SaveProgressModel::faceBookLogOut() {
    if (!app().fbManager) {
        return;
    }
    // If the model is gone when the log-out ends, this does nothing and the rest still runs.
    const Callback refreshButtons = weakly(this, [this] { refreshButtonsEvent.dispatch(); });
    logOutAfterSync(getText(Language::TITLE_Facebook), [refreshButtons] {
        app().fbManager->logOut(std::bind_front(&onFacebookLoggedOut, refreshButtons));
    });
}

void SaveProgressModel::appleLoginHandler() {
    app().gameBlocker->createBlock();
    // Listening starts before the request, so that a quick answer is not missed.
    app().appleSignIn->successLoginEvent.addListener(this, &SaveProgressModel::onAppleSignedIn);
    app().appleSignIn->errorLoginEvent.addListener(this, &SaveProgressModel::onAppleFailed);
    app().appleSignIn->startAppleSingIn();
}

void SaveProgressModel::endAppleRequest(const char* textKey) {
    // Success and failure both end here and both listeners go, since one left behind would answer
    // the next attempt a second time.
    app().appleSignIn->successLoginEvent.removeListeners(this);
    app().appleSignIn->errorLoginEvent.removeListeners(this);
    unblockAndTell(APPLE, textKey);
    refreshButtonsEvent.dispatch();
}

void SaveProgressModel::appleDisconnectHandler() {
    const Callback refreshButtons = weakly(this, [this] { refreshButtonsEvent.dispatch(); });
    logOutAfterSync(APPLE, [refreshButtons] {
        // Heard once, so a later disconnect does not repeat this message. It too is set up before
        // the request starts.
        app().appleSignIn->successDisconnectEvent.listenOnce([refreshButtons] {
            unblockAndTell(APPLE, Language::APPLE_DISCONNECT);
            refreshButtons();
        });
        app().appleSignIn->startDisconnect();
    });
}

void SaveProgressModel::destroy() {
    refreshButtonsEvent.destroy();
    Controller::destroy();
}

} // namespace pelmora
