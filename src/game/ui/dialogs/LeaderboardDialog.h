#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

class FriendsStrip;

/// A dialog with a strip under it that ranks the player among their friends on one level.
/// A level index is the level's number less one.
class LeaderboardDialog : public Dialog {
public:
    void destroy() override;

protected:
    /// Shows the scores that are cached, and asks the cloud when there are none.
    void showLeaderboard(int levelIndex);

    /// Rebuilds the strip from the cache, as soon as the game is in the foreground.
    void refreshLeaderboard(int levelIndex);

    /// Fetches the friends' scores unless they are cached; -1 means the current level. They are cached even when the
    /// dialog is gone by the time they come.
    void processCloud(int levelIndex = -1);

    virtual void onCloudScoresReceived(int levelIndex) { refreshLeaderboard(levelIndex); }
    virtual void onInviteFriend();
    virtual void onFbConnectTouched();
    virtual void onFbConnected();
    virtual void onProfilePictureLoaded();
    virtual void onFriendsLoaded();

    std::string _inviteFriendLocation;

private:
    void refreshLeaderboardSafe(int levelIndex);

    int _levelIndex = -1; ///< The strip's own level, which need not be the current one.
    std::shared_ptr<FriendsStrip> _strip;
};

} // namespace pelmora
