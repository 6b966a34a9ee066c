#pragma once

#include <memory>
#include <string>

namespace pelmora {

class DisplayObject;
class Picture;
class Value;

/// One friend on the social network, or the player among them.
struct FriendData {
    std::string id;       ///< On the social network.
    std::string playerId; ///< In the cloud.
    std::string pictureURL;
    std::shared_ptr<Picture> bitmap;
    std::shared_ptr<DisplayObject> image; ///< The avatar made from `bitmap`.
    int maxDoneLevel = 0;
    std::string name;
    int score = 0;
    bool isYou = false;

    /// From a player record of the cloud.
    static FriendData createFriendDataFromCloudObject(const Value& object);
};

} // namespace pelmora
