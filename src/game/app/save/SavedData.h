#pragma once

#include "platform/Value.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

/// One number for each level. Outside 1 to `SIZE` it reads 0 and takes nothing.
class LevelList {
public:
    static constexpr int SIZE = 2400;

    [[nodiscard]] int ofLevel(int levelNum) const { return holds(levelNum) ? _values[levelNum - 1] : 0; }

    void setOfLevel(int levelNum, int value) {
        if (holds(levelNum)) {
            _values[levelNum - 1] = value;
        }
    }

    /// Level n lies at index n - 1.
    [[nodiscard]] const std::array<int, SIZE>& values() const { return _values; }

    [[nodiscard]] std::int64_t total() const;
    void clear() { _values = {}; }

private:
    static bool holds(int levelNum) { return levelNum >= 1 && levelNum <= SIZE; }

    std::array<int, SIZE> _values{};
};

/// A diamond upload whose answer has not come: the Player, the count that it set and the extra that it held.
struct DiamondUpload {
    std::string playerId;
    int count = 0;
    int extra = 0;

    friend bool operator==(const DiamondUpload&, const DiamondUpload&) = default;
};

/// An error as it is compared, queued and reported.
struct ErrorRecord {
    std::string message;
    int id = 0;
    std::string name;
    std::string stack;

    friend bool operator==(const ErrorRecord&, const ErrorRecord&) = default;
};

/// The fields that `AppData::write()` saves, each at its start value. A new field also needs its line in the table of
/// SavedFields.cpp.
struct SavedData {
    static constexpr int LEVEL_COUNT = LevelList::SIZE;
    static constexpr int START_BOMB_COUNT = 2;
    static constexpr int START_PREBOOSTER_COUNT = 2;
    static constexpr int START_DIAMOND_COUNT = 30;

    // Progress.
    int maxDoneLevel = 0;
    int maxUploadedLevel = 0; ///< The scores of the levels up to this one are in the cloud.
    LevelList stars;
    LevelList scores;
    LevelList loses;        ///< Losses since the level's last win.
    int currLosesCount = 0; ///< Losses in a row of `lastLostLevel`.
    int lastLostLevel = 0;

    // Stocks.
    int diamondCount = START_DIAMOND_COUNT;
    int extraDiamondCount = 0; ///< Gained on this device and not yet added to the cloud's count.
    std::optional<DiamondUpload> unansweredUpload;
    int bomb1Count = START_BOMB_COUNT;
    int bomb2Count = START_BOMB_COUNT;
    int bomb3Count = START_BOMB_COUNT;
    int prebooster1Count = START_PREBOOSTER_COUNT;
    int prebooster2Count = START_PREBOOSTER_COUNT;
    bool wasAnyPurchase = false;
    std::vector<std::string> creditedTransactions; ///< The store's ids of the latest purchases credited, oldest first.
    int smartDailyBonusIndex = 0;
    Date lastSmartDailyBonusDate{2010}; ///< Milliseconds after the epoch, not a year.
    int adsCount = 0;
    int offlineSessionsCount = 0; ///< Game starts not yet added to the cloud's count.

    // Settings, and what the player has been shown.
    int hintTime = 3; ///< In seconds; -1 for no hints.
    int currLanguage = 0;
    bool languageUpdated = true;
    bool needShowStory = true;
    bool sawDiamondTip = false;
    bool wasPreboosterTipShown = false;
    bool canShowFbDialog = true;
    int fbCounter = 3; ///< Main-menu visits until the next invitation to connect.

    // Identities.
    std::string playerId;
    std::string deviceId;
    std::string personId; ///< The developer at the level editor.
    std::string appleUserId;
    std::string facebookUserId;
    bool isFacebookConnected = false;
    bool wasFBConnected = false; ///< The reward for the first connection has been given.
    bool wasFbLoaded = false;
    std::vector<std::string> friendsBehindYouIds;
    std::vector<std::string> invitedFriendsIds;
    std::optional<std::string> deviceToken;
    bool isProperDeviceName = false;
    std::string installDateTime;

    // Privacy.
    bool PRIVACY_wasCheckedForGDPRRegion = false;
    bool PRIVACY_isUserInsideGDPRRegion = true;
    bool isPlayerAllowingErrorDataCollecting = false;
    bool hasPlayerDecidedConcerningErrorDataCollecting = false;
    std::vector<ErrorRecord> localErrorsVector; ///< Caught while offline.
    Value::List consentDataRecordedOffline;     ///< Consent records not yet sent; a sent one becomes null.

    // The level editor's defaults.
    int editorColorCount = 7;
    int editorLevelNum = 1;
    int editorLevelTime = 300;
    int editorLevelMoves = 20;
    int editorLevelScore = 5000;
    int isPrivateLevels = 0;
};

} // namespace pelmora
