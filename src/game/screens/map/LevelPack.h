#pragma once

#include "game/screens/Screen.h"

namespace pelmora {

class LevelPackButton;
class LevelPackUIElements;
class ScrollElement;

/// The level map: the path of all levels with the avatars of the player and their friends, under a fixed overlay.
class LevelPack : public Screen {
public:
    // A cloud merge replaces both, under the dialogs that are open.
    std::shared_ptr<ScrollElement> scrollElement;
    std::shared_ptr<LevelPackUIElements> uiElements;

    /// `moving` walks the avatar on from the level just won. `fromLevel` is the level to open on; -1 is the furthest.
    explicit LevelPack(bool moving = false, bool isFinalLevel = false, int fromLevel = -1)
        : Screen(ScreenNames::LEVEL_MAP), _moving(moving), _isFinalLevel(isFinalLevel), _fromLevelNum(fromLevel) {}

    void add() override;
    void updateOnBuy() override;

    /// After a social log-out: takes the friends off the map and redraws the player.
    void updateElements();

    [[nodiscard]] bool isWalking() const { return _moving; }
    void destroy() override;

private:
    void createElements();
    void rebuild();
    void onLevelTouched(ScrollElement* sender, LevelPackButton* const& button);

    void drawPlayer();
    void drawFriends();
    void removeFriends();
    void startWalk();
    void onWalkEnd();

    void joinSocialNetwork();
    void startLoadingFriends();
    void listenForCloudProgress();
    void onFbConnected();
    void onProfilePictureLoaded();
    void onFriendsLoaded();
    void onActivated();
    void onSyncData();

    bool _moving;
    const bool _isFinalLevel;
    const int _fromLevelNum;
    bool _isScoresLoading = false;
    std::shared_ptr<Sprite> _userImageSprite;
    std::vector<std::shared_ptr<Sprite>> _friendMarkers;
    std::shared_ptr<DisplayObject> _blackBack; ///< Takes the touches during the walk.
};

} // namespace pelmora
