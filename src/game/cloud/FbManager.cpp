/*
 * Runs the login to the social network and spreads its outcome through the game. build() starts
 * the network and resumes a saved connection; connectFacebook() opens a login, whose result comes
 * back in onLoginResult(). A success leads to the profile and picture, then to the friends, whose
 * ids go to the cloud manager. The network's own login and the saved isFacebookConnected and
 * facebookUserId are separate state, so a change to one has to consider the other.
 */
#include "game/cloud/FbManager.h"

#include "base/Diagnostics.h"
#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GameBlocker.h"
#include "game/app/GamePlayConfig.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbHelper.h"
#include "platform/Platform.h"
#include "platform/native/NativeServices.h"
#include "platform/native/Social.h"

#include <fmt/format.h>

#include <ranges>

namespace pelmora {

void FbManager::build() {
    trace("FbManager");
    SocialNetwork* network = platform().native->social;
    if (network == nullptr) {
        trace("FB: this device has no social network");
        return;
    }
    try {
        network->initialise(GamePlayConfig::FACEBOOK_GAME_ID_PRO());
    } catch (const std::exception& error) {
        trace(fmt::format("FB: the social network failed to start: {}", error.what()));
        return;
    }
    // Set only after initialise() has returned, so a start that throws leaves the pointer null,
    // just as on a device without a network.
    _network = network;
    autoLogin();
}

void FbManager::autoLogin() {
    // The id alone is not enough: a failed login clears isFacebookConnected but leaves the id in
    // the save data.
    if (!appData().facebookUserId.empty() && appData().isFacebookConnected) {
        requestUserProfileData(appData().facebookUserId);
    }
}

void FbManager::connectFacebook(bool /*forceAuth*/) {
    // A second call during a login is ignored, which keeps the block below from being created
    // twice for one result.
    if (_network == nullptr || isConnectionPending) {
        return;
    }
    AppData& data = appData();
    data.wasFbLoaded = true;

    // A login that the game has lost track of would make every connect button do nothing.
    if (_network->isLoggedIn() && (data.facebookUserId.empty() || !data.isFacebookConnected)) {
        _network->logOut();
    }
    // A login that still stands here is also known to the save data, so the profile is read again
    // without opening the network's login. This path sends no onConnectionResult.
    if (_network->isLoggedIn()) {
        autoLogin();
        return;
    }
    // The block and the pending flag are set before logIn(), so they are in place even if the
    // result comes at once.
    app().gameBlocker->createBlock();
    isConnectionPending = true;
    _network->logIn({READ_PERMISSION_DEXTREL_INIT.begin(), READ_PERMISSION_DEXTREL_INIT.end()},
                    weakly(this, &FbManager::onLoginResult));
}

// The order matters. The connection flag is stored before onLoginSuccess(), because the picture's
// handler drops the bitmap while the flag is off. The pending flag falls last, so a listener of
// onConnectionResult that calls connectFacebook() is turned away.
void FbManager::onLoginResult(const SocialLoginResult& result) {
    const bool isSuccess = result.outcome == SocialLoginResult::Outcome::Success;
    app().gameBlocker->destroyBlock();
    appData().isFacebookConnected = isSuccess;
    appData().write();
    if (isSuccess) {
        onLoginSuccess(result.userId);
    } else {
        onLoginEnded(result);
    }
    onConnectionResult.dispatch();
    isConnectionPending = false;
}

void FbManager::onLoginSuccess(const std::string& userId) {
    // The reward depends on wasFBConnected, which this method reads but does not itself set.
    if (!appData().wasFBConnected) {
        app().rewardUserForFacebook();
    }
    announce(facebookConnectedEvent);
    requestUserProfileData(userId);
}

// Drops a login that the network may still hold, since the save data now says there is none. A
// cancelled login is not announced as a logout, but like an error it ends the sync.
void FbManager::onLoginEnded(const SocialLoginResult& result) {
    if (_network->isLoggedIn()) {
        _network->logOut();
    }
    if (result.outcome == SocialLoginResult::Outcome::Cancel) {
        trace("FB: Facebook Login cancelled!");
    } else {
        trace("LOG.R: FB: Facebook Login ERROR!");
        trace("LOG.R: FB: Facebook Login failed!");
        trace(fmt::format("LOG.R: FB: text:{}; type:{};", result.errorText, result.errorType));
        announce(fbLogoutEvent);
    }
    endSyncEvent.dispatch();
}

void FbManager::requestUserProfileData(const std::string& userID) {
    const auto onOwnPicture = [this](const std::vector<FriendData>& loaded) {
        // A picture can arrive after a logout has cleared the bitmap; the flag keeps a late one
        // from bringing it back. The event is sent either way.
        if (!loaded.empty() && appData().isFacebookConnected) {
            appData().profilePictureBitmap = loaded.front().bitmap;
        }
        profilePictureLoadedEvent.dispatch();
    };
    FbHelper::operateProfileData(weakly(this, onOwnPicture), userID);
    // The friends are requested even if operateProfileData() has just logged the player out over a
    // different id. The bound id is empty then, and onFriendsAnswer() does not pass the friends to
    // the cloud.
    requestFriendsData();
}

void FbManager::requestFriendsData() {
    if (_network != nullptr) {
        _network->requestGraph("/me/friends", {"first_name"}, weakly(this, &FbManager::onFriendsAnswer));
    }
}

void FbManager::onFriendsAnswer(const FriendsAnswer& answer) {
    if (answer.error) {
        trace("FB: error at loading friends list: " + *answer.error);
        return;
    }
    if (answer.data.empty()) {
        endSyncEvent.dispatch();
        return;
    }
    std::vector<std::string> ids;
    for (const FriendsAnswer::Person& person : answer.data) {
        // The player's own id is left out, so no friendship with oneself is saved.
        if (person.id != appData().facebookUserId) {
            ids.push_back(person.id);
            appData().friendsNames.push_back({person.id, person.firstName});
        }
    }
    if (!ids.empty() && !appData().facebookUserId.empty()) {
        cloudManager().saveFriendships(ids);
    }
}

// Names are appended at each answer without a check for repeats, so one id may stand in the list
// several times. The search runs from the end and finds the latest name.
std::string FbManager::getFriendNameByID(const std::string& id) {
    const auto newestFirst = std::views::reverse(appData().friendsNames);
    const auto found = std::ranges::find(newestFirst, id, &AppData::FriendName::id);
    return found == newestFirst.end() ? "..." : found->name;
}

// The handler is chosen by the state before the logout, and an empty one is skipped. The save data
// is left alone; logOutWithinGame() takes care of that.
void FbManager::logOut(const Callback& successHandler, const Callback& failHandler) {
    const bool isLoggedIn = _network != nullptr && _network->isLoggedIn();
    if (isLoggedIn) {
        _network->logOut();
    } else {
        trace("LOG.R: FB: Can't start logout process!");
    }
    if (const Callback& handler = isLoggedIn ? successHandler : failHandler) {
        handler();
    }
}

void FbManager::logOutWithinGame() {
    CloudManager& cloud = cloudManager();
    AppData& data = appData();
    // Comes first because it reads the saved social id to find the linked devices, and that id is
    // cleared below.
    cloud.disconnectFb();
    data.isFacebookConnected = false;
    announce(fbLogoutEvent);
    cloud.loadedScoresDataByLevels.clear();
    // Pointers obtained from CloudManager::getFriendDataById() are invalid from here on.
    cloud.fbFriendsData.clear();
    data.facebookUserId.clear();
    data.profilePictureBitmap = nullptr;
    data.write();
}

void FbManager::announce(EventSender<FbManager>& event) {
    display().whenInForeground(weakly(this, [&event] { event.dispatch(); }));
}

} // namespace pelmora
