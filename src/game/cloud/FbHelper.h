#pragma once

#include "base/Object.h"
#include "game/app/FriendData.h"

#include <functional>
#include <vector>

namespace pelmora {

/// The player's social profile, sharing and invitations.
class FbHelper : public Object {
public:
    std::vector<std::string> invitedFbIds;

    /// Binds the game to a social id, tells the cloud, and loads the player's picture. Another id than the bound one
    /// logs the player out, and the callback is not called.
    static void operateProfileData(const std::function<void(const std::vector<FriendData>&)>& callback,
                                   const std::string& id);

    /// Opens the network's share dialog with the game's link.
    void postToFacebookWall();

    /// The network takes no invitations.
    void inviteFacebookFriends(const std::string& /*location*/, int /*levelNum*/ = -1) {}

    /// Remembers the invited friends who are not among the players yet.
    void onProcessInvitedFriendsReceived(const std::vector<FriendData>& data);
    static bool isFbIdInDBData(const std::string& fbId, const std::vector<FriendData>& data);
};

} // namespace pelmora
