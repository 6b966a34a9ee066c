#pragma once

#include "platform/Value.h"

#include <array>

// What the game reads of the cloud's records. A field of the wrong type reads as absent.

namespace pelmora {

/// A Player: the account that one or more devices share.
struct CloudPlayer {
    std::string objectId;
    std::string createdAt;
    std::string appleUID;
    std::optional<int> diamonds;
    int maxDoneLevel = 0; ///< Within the game's levels.
    int version = 0;
    int sessionsCount = 0;
    std::array<int, 3> extraB{};     ///< Gifts of the three bombs; a negative one takes away.
    std::array<int, 2> extraPLBoo{}; ///< Gifts of the two pre-level boosters.
    bool isPaid = false;
    bool iOS = false;
    bool android = false;
    bool fbReward = false;

    static CloudPlayer from(const Value& record);
};

/// A Device, which ties one installation to its Player.
struct CloudDevice {
    std::string objectId;
    std::string playerId;

    static CloudDevice from(const Value& record);
};

/// A LevelData record: one player's best score on one level.
struct LevelScore {
    std::string objectId;
    int num = 0; ///< The level's index, from 0.
    int score = 0;
    std::string fbId; ///< The owner's social id, in the answers about friends.

    /// Nothing for a record of a level that the game does not have.
    static std::optional<LevelScore> from(const Value& record);
};

/// A count of diamonds or boosters after a change from the cloud, which may be of any size.
int addToStock(int stock, int change);

} // namespace pelmora
