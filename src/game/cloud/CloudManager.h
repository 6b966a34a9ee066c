#pragma once

#include "base/EventSender.h"
#include "game/app/FriendData.h"
#include "game/cloud/CloudRecords.h"

namespace pelmora {

class CloudAccount;
class FriendsSync;
class ScoreSync;

/// Keeps this device in step with one Player in the cloud, and knows the friends found there. Reached as
/// `cloudManager()`; the rules themselves are in the folder "sync".
///
/// To spend diamonds: listen to both diamond events and call `syncDiamonds()`. On the synced event check the count,
/// lower it, and call `app().parseDB->updatePlayer({{"diamonds", count}})`.
class CloudManager : public Object {
public:
    // A logout empties these two.
    std::vector<FriendData> fbFriendsData;
    std::map<int, std::vector<LevelScore>> loadedScoresDataByLevels; ///< Friends' scores by level index, from 0.

    /// The social ids of the friends who passed the player between the last two reloads.
    std::vector<std::string> friendsBeatenYouIds;

    // Each waits for the foreground.
    EventSender<CloudManager> newPlayerCreatedEvent{this};
    EventSender<CloudManager> onDiamondsSyncedEvent{this};
    EventSender<CloudManager> onDiamondsSyncFailedEvent{this};
    EventSender<CloudManager> maxDoneLevelUpdatedEvent{this};
    EventSender<CloudManager> scoresUpdatedEvent{this};
    EventSender<CloudManager> friendsAvatarsLoadedEvent{this}; ///< A reload has ended, successfully or not.
    EventSender<CloudManager> fbFriendsLoadedEvent{this};      ///< Never sent.

    /// Starts the account when there is none, and merges with it. One sync runs at a time.
    void sync(bool shouldLogUserSession = false);
    void initCloud() { sync(); }
    void syncGameProgress() { sync(); }
    void syncPlayerData() { sync(); }
    [[nodiscard]] bool isCloudCreated() const;

    /// Ends, later, in one of the two diamond events.
    void syncDiamonds();

    /// The cloud's count wins, plus what this device has gained and not yet sent.
    void onDiamondsReceived(const std::optional<CloudPlayer>& player);

    void syncScores();

    /// Given the records that the cloud holds, raises those that are too low (`update`) or posts those that it lacks.
    static void updateCloudLevelScores(const std::vector<LevelScore>& levelNums, bool update);

    /// Deletes a Player's scores; the current Player's only when forced.
    void removeLevelData(const std::string& playerId, bool isForced = false);

    void sendLocalErrorsToParseServer();
    void sendLocalConsentsDecisionsToParseServer();

    // The social network.
    void fbConnected(const Value::Record& fbData);
    void disconnectFb();
    void saveFriendships(const std::vector<std::string>& allFriends);
    void getAllFriends();
    static void markInvitedPlayers(const std::vector<std::string>& objectIds);

    // Both give null for none, and point into the lists above.
    FriendData* getFriendDataById(const std::string& id);
    [[nodiscard]] const std::vector<LevelScore>* getPreLoadedScoreDataByLevel(int levelNum) const;

    // Event records.
    static void logVictory(const Value::Record& data);
    static void logFailure(const Value::Record& data);
    static void logIAP(const Value::Record& data);
    static void logFreeBonus(const Value::Record& data);
    static void logResetProgress();
    static void logFbConnect(const std::string& location);
    static void logBoostersPurchased(const std::string& product, const std::string& location, int levelNum);
    static void logGameEconomy(const Value::Record& data);
    static void logFbInvites(const std::vector<std::string>& ids, const std::string& location, int levelNum);

    // For the rules.
    [[nodiscard]] CloudAccount& account() const { return *_account; }
    void announce(EventSender<CloudManager>& event);

protected:
    void build() override;

private:
    std::shared_ptr<CloudAccount> _account;
    std::shared_ptr<ScoreSync> _scores;
    std::shared_ptr<FriendsSync> _friends;
};

} // namespace pelmora
