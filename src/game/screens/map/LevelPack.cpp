/*
 * Runs the level map: it puts the scrolling path and the fixed overlay on one backdrop, draws the
 * avatars onto the path and redraws them when cloud data arrives. add() sets the order: elements
 * first, then the social listeners, then either the walk or the greeting dialogs. New cloud
 * progress leads to rebuild(), which replaces scrollElement and uiElements but keeps the player's
 * marker. While _moving is set, the greetings, the icon update on activation and the handling of
 * onSyncData are held back.
 */
#include "game/screens/map/LevelPack.h"

#include "display/Display.h"
#include "framework/sound/MusicManager.h"
#include "game/app/AppData.h"
#include "game/app/FriendData.h"
#include "game/board/GameModes.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/chest/SpecialEventsManager.h"
#include "game/chest/map/MainDialogChestEvent.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/FbProfilePicture.h"
#include "game/dialogs/friends/BeatenDialog.h"
#include "game/dialogs/level/AllLevelsDoneDialog.h"
#include "game/screens/map/LevelPackUIElements.h"
#include "game/screens/map/LevelPositions.h"
#include "game/screens/map/ScrollElement.h"
#include "game/ui/SocialLogin.h"
#include "game/ui/StageEdges.h"
#include "game/ui/buttons/ImageButtons.h"

namespace pelmora {
namespace {

constexpr double WALK_PAUSE = 1;
constexpr double WALK_TIME = 0.5;
constexpr Point WALK_GOAL{84, -90}; // From the corner of the next level's icon.

std::shared_ptr<Sprite> makeMarker() {
    auto marker = make<Sprite>();
    marker->setTouchable(false);
    return marker;
}

} // namespace

void LevelPack::add() {
    app().mus->playLoop(Sound::MenuS);
    Screen::add();
    if (_isFinalLevel) {
        openDialog<AllLevelsDoneDialog>();
    }
    addBackdrop(*content, "bg", app().levelPackAtlas);
    addLoopMovie(*content, "Cat_level_map", {0, stageBottom()}, app().animLevelPack);
    if (app().eventsManager) {
        app().eventsManager->refreshData();
    }

    // Needed before createElements(), which hangs this marker on the map and draws the player into
    // it.
    _userImageSprite = makeMarker();
    createElements();

    if (app().fbManager) {
        joinSocialNetwork();
    } else {
        Main::acceptedPPEvent().addListener(this, &LevelPack::joinSocialNetwork);
    }

    // The greetings wait for the walk; onWalkEnd() opens them and passes on the level to offer
    // next.
    if (_moving) {
        startWalk();
    } else {
        uiElements->showDialogsWithPriority();
    }
    app().onActivatedEvent.addListener(this, &LevelPack::onActivated);
    app().onSyncData.addListener(this, &LevelPack::onSyncData);
}

void LevelPack::createElements() {
    scrollElement = make<ScrollElement>(content, _fromLevelNum);
    scrollElement->onButtonPress.addListener(this, &LevelPack::onLevelTouched);
    uiElements = make<LevelPackUIElements>(content);
    scrollElement->addUserIcon(_userImageSprite);
    drawPlayer();
}

// Replaces map and overlay after new progress has come from the cloud. The player's marker is
// taken out before the old map is destroyed and goes into the new one, so a running tween keeps
// its target.
void LevelPack::rebuild() {
    _userImageSprite->removeFromParent(); // It may be walking.
    scrollElement->destroy();
    uiElements->destroy();
    createElements();
    drawFriends();
    // An open event dialog outlives the rebuild and has to attach itself to the new map.
    if (const auto eventDialog = getDialog<MainDialogChestEvent>()) {
        eventDialog->listenToMap();
    }
    // The new elements were added above the blocker; adding it again brings it back on top, so
    // that the walk can't be disturbed by touches.
    if (_blackBack) {
        content->addChild(_blackBack);
    }
}

void LevelPack::onLevelTouched(ScrollElement* /*sender*/, LevelPackButton* const& button) {
    if (GameModes::isChestEvent()) {
        appData().chestEventData->isEventLevelLaunched = false;
    }
    playClick();
    uiElements->showPreLevelDialog(button->levelNum);
}

void LevelPack::updateOnBuy() {
    uiElements->updateOnBuy();
}

void LevelPack::updateElements() {
    removeFriends();
    drawPlayer();
}

void LevelPack::drawPlayer() {
    FriendData player;
    player.isYou = true;
    player.bitmap = appData().profilePictureBitmap;

    // During a walk the avatar starts at the last level done; otherwise this stays empty and
    // addProfilePicture gets no position.
    std::optional<Point> place;
    if (_moving) {
        place = LevelPositions::getPositionByNum(appData().maxDoneLevel);
    }
    // The marker is reused, so the old picture goes first; otherwise each redraw would stack
    // another one.
    _userImageSprite->removeChildren(true);
    FbProfilePicture::addProfilePicture(player, _userImageSprite, false, place);
}

void LevelPack::drawFriends() {
    removeFriends();
    for (FriendData& friendData : cloudManager().fbFriendsData) {
        // A friend on the player's own level would cover the player.
        if (friendData.maxDoneLevel != appData().maxDoneLevel) {
            const auto& marker = _friendMarkers.emplace_back(makeMarker());
            scrollElement->addUserIcon(marker);
            FbProfilePicture::addProfilePicture(friendData, marker);
        }
    }
}

void LevelPack::removeFriends() {
    // The list is emptied before the loop, so a second call finds nothing to remove.
    for (const auto& marker : std::exchange(_friendMarkers, {})) {
        scrollElement->removeUserIcon(marker);
    }
}

void LevelPack::startWalk() {
    _blackBack = addBackdrop(*content, "blackBack", app().levelPackAtlas);
    _blackBack->setAlpha(0);
    _blackBack->setTouchable(true);

    addDelayedCall(globalClock(), WALK_PAUSE, [this] {
        // On a longer map, maxDoneLevel 7 makes the avatar walk from 7 to 8. Once maxDoneLevel
        // equals LEVEL_COUNT there is no next level, and the goal is the last one.
        const int nextLevel = std::min(appData().maxDoneLevel + 1, AppData::LEVEL_COUNT);
        globalClock()
            .tween(_userImageSprite, WALK_TIME)
            .moveTo(adaptSize(LevelPositions::getPositionByNum(nextLevel) + WALK_GOAL))
            .onComplete(this, &LevelPack::onWalkEnd);
    });
}

void LevelPack::onWalkEnd() {
    freeImageObject(std::exchange(_blackBack, nullptr));
    // Cleared before the dialogs open, since isWalking() and the event handlers read it.
    _moving = false;
    uiElements->showDialogsWithPriority(appData().levelNum);
}

// Runs at once if fbManager exists, else when acceptedPPEvent fires. The manager must exist by
// then, as it is used unchecked.
void LevelPack::joinSocialNetwork() {
    // A player who is connected may log out and in again without leaving the map.
    app().fbManager->facebookConnectedEvent.addListener(this, &LevelPack::onFbConnected);
    if (!appData().isFacebookConnected) {
        return;
    }
    if (!appData().profilePictureBitmap) {
        app().fbManager->profilePictureLoadedEvent.addListener(this, &LevelPack::onProfilePictureLoaded);
    }
    drawFriends();
    // The listener is set before the request below, so even an immediate answer is caught.
    startLoadingFriends();
    cloudManager().getAllFriends();
}

void LevelPack::startLoadingFriends() {
    _isScoresLoading = true;
    cloudManager().friendsAvatarsLoadedEvent.addListener(this, &LevelPack::onFriendsLoaded);
    app().fbManager->startSyncEvent.dispatch();
}

void LevelPack::onFbConnected() {
    startLoadingFriends();
    app().fbManager->profilePictureLoadedEvent.addListener(this, &LevelPack::onProfilePictureLoaded);
    rewardFirstConnection();
}

void LevelPack::onProfilePictureLoaded() {
    app().fbManager->profilePictureLoadedEvent.removeListeners(this);
    drawPlayer();
    listenForCloudProgress();
    // While friends are still loading, onFriendsLoaded() reports the end of the sync instead.
    if (!_isScoresLoading) {
        app().fbManager->endSyncEvent.dispatch();
    }
}

void LevelPack::onFriendsLoaded() {
    cloudManager().friendsAvatarsLoadedEvent.removeListeners(this);
    drawFriends();
    if (!cloudManager().friendsBeatenYouIds.empty() && !_moving) {
        openDialog<BeatenDialog>();
    }
    _isScoresLoading = false;
    app().fbManager->endSyncEvent.dispatch();
}

// Arms one rebuild per event. Removing first keeps repeated calls from adding up, and each
// listener takes itself off before it rebuilds, so a later update is heard only if this has been
// called again.
void LevelPack::listenForCloudProgress() {
    for (auto* event : {&cloudManager().maxDoneLevelUpdatedEvent, &cloudManager().scoresUpdatedEvent}) {
        event->removeListeners(this);
        event->addListener(this, [this, event] {
            event->removeListeners(this);
            rebuild();
        });
    }
}

void LevelPack::onActivated() {
    if (!_moving) {
        uiElements->updateIcons();
    }
}

void LevelPack::onSyncData() {
    if (!_moving && appData().isFacebookConnected) {
        listenForCloudProgress();
    }
}

void LevelPack::destroy() {
    Main::acceptedPPEvent().removeListeners(this);
    app().onActivatedEvent.removeListeners(this);
    app().onSyncData.removeListeners(this);
    cloudManager().friendsAvatarsLoadedEvent.removeListeners(this);
    cloudManager().maxDoneLevelUpdatedEvent.removeListeners(this);
    cloudManager().scoresUpdatedEvent.removeListeners(this);
    if (app().fbManager) {
        app().fbManager->facebookConnectedEvent.removeListeners(this);
        app().fbManager->profilePictureLoadedEvent.removeListeners(this);
    }
    // A walk still running would call onWalkEnd() on a destroyed screen. The marker is null if
    // add() never ran.
    if (_userImageSprite) {
        globalClock().removeTweens(_userImageSprite);
    }
    freeViewObject(scrollElement);
    freeViewObject(uiElements);
    Screen::destroy();
}

} // namespace pelmora
