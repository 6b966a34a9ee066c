#pragma once

#include "base/Callback.h"
#include "game/app/FriendData.h"
#include "game/cloud/CloudRecords.h"

#include <limits>

namespace pelmora {

class TurnQueue;

/// Builds the cloud's records, queries and batches, and turns the answers into typed records. Where a callback takes an
/// optional, nothing means that the request failed, which is never the same as finding nothing.
class ParseDB : public Object {
public:
    static constexpr int NO_ERROR_ID = std::numeric_limits<int>::max();

    struct FoundPlayer {
        std::optional<CloudPlayer> player;
        bool isMissing = false; ///< The cloud answered, and has no such Player.
    };

    using Ids = std::vector<std::string>;
    using Scores = std::optional<std::vector<LevelScore>>;
    using Devices = std::optional<std::vector<CloudDevice>>;
    using Friends = std::optional<std::vector<FriendData>>;

    using StatusHandler = std::function<void(bool isSuccess)>;
    using IdHandler = std::function<void(const std::optional<std::string>& objectId)>;
    using DevicesHandler = std::function<void(const Devices&)>;

    /// Hears of each chunk of a batch: which of the sub-requests it held, and whether all of them succeeded.
    using ChunkHandler = std::function<void(bool isSuccess, std::size_t first, std::size_t count)>;

    /// `app().parseDB`, made on first use.
    static ParseDB& instance();

    // Queries.
    void findPlayer(const std::string& objectId, std::function<void(const FoundPlayer&)> callback);
    void getAllCloudScoresByPlayerId(const std::string& playerId, std::function<void(const Scores&)> callback);

    /// The 50 best scores of these players on the level of this index, best first, each with its `fbId`.
    void getCloudScoresByLevelNumWithinFriends(int levelNum, const Ids& playerIds,
                                               std::function<void(const Scores&, int levelNum)> callback);

    /// The social ids on the other side of the player's friendships.
    void getAllFriendships(std::function<void(const std::optional<Ids>&)> callback);

    // Cloud functions.
    static void removePlayer(const std::string& playerId, bool isForced = false);
    static void removeDevice(const std::string& deviceId);
    void isDeviceIFAinDB(DevicesHandler callback);
    void getDeviceCountLinkedToFb(const std::string& fbId, DevicesHandler callback);

    /// Calls a function that answers the Devices belonging to an id. An empty id matches nobody.
    void findDevices(const std::string& function, const std::string& argument, const std::string& id,
                     DevicesHandler callback);

    /// One entry for each social id that a Player carries.
    void findPlayersByFbIds(const Ids& friendsIds, std::function<void(const Friends&)> callback);

    // The Player and the Device.
    void createNewPlayer(IdHandler callback, Value::Record fbProfileData = {}, const std::string& fbId = {},
                         bool fbActive = false);

    /// Posts a Player with these fields, completed from the save data. It holds the extra diamonds, so the callback
    /// finds them taken off, and writes the save.
    void postPlayer(Value::Record fields, IdHandler callback);

    /// The one way to change the Player. Without an account nothing happens, and the callback is not called.
    ///
    /// A change of "diamonds" must be the device's whole count of this moment. It waits for the sync that is under way
    /// and goes ahead of those that wait.
    void updatePlayer(Value::Record playerData = {}, StatusHandler callBack = {},
                      bool isSessionCounterUpdatedInsideData = false);

    void createNewDevice(Callback onAnswer = {});
    static void updateDevice();
    static void updateDeviceName();
    static void registerInstallation();

    /// The zone's name for an offset in minutes west of Greenwich: -120 gives "Etc/GMT-2".
    static std::string timeZoneName(int minutesWest);

    // Batches.
    static Value createBatchRequestForLevelData(const std::string& itemId, int num, int score);
    static Value createBatchRequestForFriendship(const std::string& friendId);
    static Value createBatchRequestForInvites(const std::string& friendId, const std::string& location, int levelNum);
    static Value createBatchRequestForMarkInvitedPlayer(const std::string& playerId);
    static void removeLevelDataObjects(const std::vector<LevelScore>& data, ChunkHandler callback = {});
    static void saveFriendships(const Ids& friendIds, ChunkHandler callback);
    static void saveInvitesData(const Ids& friendIds, const std::string& location, int levelNum);
    static void markInvitedPlayers(const Ids& playersIds);

    /// Sends chunks of 50 side by side. An empty list is answered at once, as one failed chunk.
    void runBatchRequests(const Value::List& requests, ChunkHandler callback = {});

    /// Rewards the player for the invited friends who have joined.
    void syncInvites();

    // Logs, which are never retried.
    static void saveVictoryData(Value::Record data);
    static void saveFailureData(Value::Record data);
    static void saveIAPData(Value::Record data);
    static void saveFreeBonusData(Value::Record data);
    static void saveBoostersPurchasedData(Value::Record data);
    static void saveResetProgressData();
    static void saveFbConnectData(const std::string& location);
    static void saveGameEconomyData(Value::Record data);

    /// Holds the record back until the player has decided whether errors may be collected.
    void saveErrorData(int version, const std::string& message, int id = NO_ERROR_ID, const std::string& name = {},
                       const std::string& stacktrace = {});

    /// A first send that fails is kept in the save data; a re-send from there gives its index.
    void sendConsent(Value::Record data, std::function<void(std::size_t index)> callbackSuccess = {},
                     std::optional<std::size_t> indexInOfflineArray = {});

    // For the sync.

    /// Whatever reads or replaces the account's diamonds, or the account itself, takes a turn here.
    [[nodiscard]] TurnQueue& turns() const { return *_turns; }

    /// While one waits, a Player fetched meanwhile is out of date.
    [[nodiscard]] bool isDiamondUploadWaiting() const;

    /// Takes the extra that an unanswered upload held as received, when the fetched Player has the count that it set.
    void settleUnansweredUpload(const CloudPlayer& player);

    /// Changes whenever the cloud's count of sessions may have, so that a total built on an older one can be told.
    [[nodiscard]] int sessionsRevision() const { return _sessionsRevision; }

protected:
    void build() override;

private:
    struct PausedError {
        int version;
        std::string message;
        int id;
        std::string name;
        std::string stacktrace;
    };

    void putPlayer(Value::Record changes, StatusHandler callback, bool hasSessionTotal);
    [[nodiscard]] std::int64_t gainsSoFar() const;
    bool confirmGains(std::int64_t gains);
    void noteUnansweredUpload(const Value& count, std::int64_t gains);
    static void rewardInvites(const Friends& players);
    void sendPausedErrors();
    static void onPushRegisterSuccess(const std::string& token);
    static void onPushRegisterError(const std::string& error);

    std::shared_ptr<TurnQueue> _turns;
    std::int64_t _confirmedGains = 0; ///< All the extra diamonds that the cloud has received in this run.
    bool _areSessionsInFlight = false;
    int _sessionsRevision = 0;
    std::vector<PausedError> _pausedErrorData;
};

} // namespace pelmora
