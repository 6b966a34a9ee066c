#pragma once

#include "platform/Value.h"

#include <string>
#include <vector>

namespace pelmora {

/// What the icon of an event level shows and allows.
enum class IconStates {
    Disable = -1,        ///< Closed for the rest of this iteration.
    DisableAndTimer = 0, ///< Waiting for its next try.
    Active = 1,
    Done = 2,
};

/// The saved progress of one event level in the current iteration.
struct EventLevelData {
    static constexpr int MAX_REPEATS_COUNT = 4;

    std::string lastPlayTime; ///< The last start, loss or win. Empty or "0" means never.
    int playCount = 0;
    int levelIndx = 0;
    bool isCompleted = false;
    int currentScore = 0;

    static IconStates GetLevelIconState(int levelIndex = 0);

    [[nodiscard]] bool IsHaveAnotherTry() const;

    /// Milliseconds until the next try; -1 without an event.
    [[nodiscard]] double GetTimeForStartLevel() const;

    // The first two write the save.
    void SetLevelStartTime();
    void SetTimeForLevelFailure();
    void SetTimeForLevelVictory();

    bool operator==(const EventLevelData&) const = default;
};

/// The saved state of one chest.
struct EventChestData {
    std::string lastOpenTime; ///< Empty or "0" means never.
    int chestIndx = 0;

    /// Milliseconds until the chest opens again; -1 without an event.
    [[nodiscard]] double GetTimeForOpenChest() const;

    /// Writes the save.
    void SetOpenTime();

    bool operator==(const EventChestData&) const = default;
};

/// The chest event's saved record. A reset replaces its lists, so look an entry up on each use and keep no pointer.
struct ChestEventSavableData {
    bool wasEventAutoOpened = false;
    bool isTipsShowed = false; ///< The welcome dialog has been shown.
    std::string board1RecordId;
    std::vector<EventLevelData> levelsData;
    std::vector<EventChestData> chestsData;
    int lastPlayedEventLevelIndex = -1;
    int goldKeysCount = 0;
    int totalUserScore = 0;
    int lastIterationPlay = 0; ///< The iteration that `levelsData` belongs to.
    std::string cloudEventId;
    std::string eventPlayerName = "player_1_def";
    bool isEventLevelLaunched = false; ///< Written, but false after every restart.

    [[nodiscard]] int GetOneEventScore() const;

    /// The form in which the store keeps the record.
    [[nodiscard]] Value toValue() const;

    bool operator==(const ChestEventSavableData&) const = default;
};

/// Makes chest event records, fresh or from the store.
struct ChestEventSavableDataHelper {
    static constexpr int EventLevelsCount = 3;
    static constexpr int EventChestsCount = 3;

    static ChestEventSavableData DefineDefaultData();

    /// Whatever the value lacks, down to one record of a list, takes its start value.
    static ChestEventSavableData Parse(const Value& shared);

    static std::vector<EventLevelData> ClearEventLevelsData();
    static std::vector<EventChestData> ClearEventChestsData();

    // The default stands in for a value that is missing or of another type.
    static bool safeSetShared(const Value& value, bool byDefault) { return value.asBool().value_or(byDefault); }
    static int safeSetShared(const Value& value, int byDefault) { return value.asInt().value_or(byDefault); }
    static std::string safeSetShared(const Value& value, const std::string& byDefault) {
        return value.asText().value_or(byDefault);
    }
};

} // namespace pelmora
