#pragma once

#include "game/cloud/ParseDB.h"

namespace pelmora {

/// Keeps the player's friendships in the cloud, and the cloud manager's list of friends up to date.
class FriendsSync : public Object {
public:
    /// Adds the friendships that the cloud lacks, then reloads.
    void saveFriendships(const ParseDB::Ids& allFriends);
    void reload();

private:
    void onPlayers(const ParseDB::Friends& players);
    static void onPictures(const std::vector<FriendData>& loaded);
    static void finish();
};

} // namespace pelmora
