/*
 * Shows a ranking at once from the cached scores, and again when the cloud's rows have been merged
 * into that cache. The strip is not updated in place but freed and built anew. Connecting runs
 * through a chain of listeners that each remove themselves when called: the login hides the
 * connect panel, and the friends' arrival asks the cloud for the strip's level.
 */
#include "game/ui/dialogs/LeaderboardDialog.h"

#include "display/Display.h"
#include "display/controls/ScrollContainer.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbHelper.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/ParseDB.h"
#include "game/ui/SocialLogin.h"
#include "game/ui/dialogs/FriendsStrip.h"

namespace pelmora {
namespace {

/// Keeps one row for each friend, with the higher score.
void cacheScores(const std::vector<LevelScore>& rows, int levelIndex) {
    for (const LevelScore& row : rows) {
        auto& cached = cloudManager().loadedScoresDataByLevels[levelIndex];
        if (const auto known = std::ranges::find(cached, row.fbId, &LevelScore::fbId); known != cached.end()) {
            // A cached 500 becomes 700 when 700 arrives, and stays 500 when 300 does.
            known->score = std::max(known->score, row.score);
        } else {
            cached.push_back(row);
        }
    }
}

} // namespace

void LeaderboardDialog::showLeaderboard(int levelIndex) {
    _levelIndex = levelIndex;
    refreshLeaderboard(levelIndex);
    processCloud(levelIndex);
}

void LeaderboardDialog::refreshLeaderboard(int levelIndex) {
    // The call may come much later, so it is bound weakly to the dialog, and
    // refreshLeaderboardSafe() checks again for disposal.
    display().whenInForeground(weakly(this, [this, levelIndex] { refreshLeaderboardSafe(levelIndex); }));
}

void LeaderboardDialog::refreshLeaderboardSafe(int levelIndex) {
    // An Apple account has no friends to rank.
    if (isDisposed() || app().appleSignIn->isSignedIn()) {
        return;
    }
    // The old strip's content sits in the scroll container, so it is freed before the container is
    // replaced.
    freeViewObject(_strip);
    removeScrollingContent();
    createScrollingContent();

    _strip = make<FriendsStrip>(levelIndex, ButtonHandler{this, &LeaderboardDialog::onInviteFriend},
                                ButtonHandler{this, &LeaderboardDialog::onFbConnectTouched});
    _scrollContainer->content().addChild(_strip->content);
    addInvisibleBlock(_strip->scrollWidth(), 0);
}

void LeaderboardDialog::processCloud(int levelIndex) {
    // On level 12 this gives index 11.
    if (levelIndex == -1) {
        levelIndex = appData().levelNum - 1;
    }
    const auto* cached = cloudManager().getPreLoadedScoreDataByLevel(levelIndex);
    // Null and empty both count as not cached. A level that has rows is not asked for again.
    if (!appData().isFacebookConnected || (cached != nullptr && !cached->empty())) {
        return;
    }
    std::vector<std::string> playerIds;
    for (const auto& friendData : cloudManager().fbFriendsData) {
        playerIds.push_back(friendData.playerId);
    }
    if (playerIds.empty()) {
        // The friends may not have been loaded yet; after a login onFriendsLoaded() tries again.
        return;
    }
    auto onCached = weakly(this, [this, levelIndex] { onCloudScoresReceived(levelIndex); });
    ParseDB::instance().getCloudScoresByLevelNumWithinFriends(
        levelIndex, playerIds, [onCached](const ParseDB::Scores& rows, int index) mutable {
            // Without rows the cache stays as it is, but the strip is still rebuilt. The rebuild
            // does not call processCloud(), so an empty answer starts no loop.
            if (rows) {
                cacheScores(*rows, index);
            }
            onCached();
        });
}

void LeaderboardDialog::onInviteFriend() {
    playClick();
    if (app().fbHelper) {
        app().fbHelper->inviteFacebookFriends(_inviteFriendLocation, appData().levelNum);
    }
}

void LeaderboardDialog::onFbConnectTouched() {
    playClick();
    if (startSocialLogin()) {
        app().fbManager->facebookConnectedEvent.addListener(this, &LeaderboardDialog::onFbConnected);
    }
}

void LeaderboardDialog::onFbConnected() {
    app().fbManager->facebookConnectedEvent.removeListener(this, &LeaderboardDialog::onFbConnected);
    if (_strip) {
        _strip->hideConnectPanel();
    }
    app().fbManager->profilePictureLoadedEvent.addListener(this, &LeaderboardDialog::onProfilePictureLoaded);
    rewardFirstConnection();
    // The scores have to wait for the friends, since the request is made from their ids.
    cloudManager().friendsAvatarsLoadedEvent.addListener(this, &LeaderboardDialog::onFriendsLoaded);
}

void LeaderboardDialog::onProfilePictureLoaded() {
    app().fbManager->profilePictureLoadedEvent.removeListener(this, &LeaderboardDialog::onProfilePictureLoaded);
}

void LeaderboardDialog::onFriendsLoaded() {
    cloudManager().friendsAvatarsLoadedEvent.removeListener(this, &LeaderboardDialog::onFriendsLoaded);
    // `_levelIndex` keeps the request on the strip's level, where the default would take the
    // current one.
    processCloud(_levelIndex);
}

// The dialog may close in the middle of the chain, so whatever it still listens to is dropped
// here. `fbManager` may be null.
void LeaderboardDialog::destroy() {
    freeViewObject(_strip);
    if (app().fbManager) {
        app().fbManager->facebookConnectedEvent.removeListeners(this);
        app().fbManager->profilePictureLoadedEvent.removeListeners(this);
    }
    cloudManager().friendsAvatarsLoadedEvent.removeListeners(this);
    Dialog::destroy();
}

} // namespace pelmora
