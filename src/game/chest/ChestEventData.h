#pragma once

#include "base/EventSender.h"
#include "game/chest/ChestEventSavableData.h"

#include <array>
#include <limits>

namespace pelmora {

/// An event that comes back by the clock. The answers are those of the last `updateData()`.
class ITimeredEvent {
public:
    virtual ~ITimeredEvent() = default;

    [[nodiscard]] virtual double TimeForNewMs() const = 0;
    [[nodiscard]] virtual double TimeLeftMs() const = 0;
    [[nodiscard]] virtual int CurrentIteration() const = 0;
    [[nodiscard]] virtual bool IsEventValid() const = 0;
    virtual void updateData() = 0;
};

/// The fixed numbers of the chest event.
struct ChestEventConfig {
    static constexpr int LevelsPerEvent = 3;
    static constexpr int GoldCupScore = 30;
    static constexpr int SilverCupScore = 20;
    static constexpr int BronzeCupScore = 20;
    static constexpr int IconDisableAfterHours = 18;
};

/// What the remote configuration says about the chest event.
struct ChestEventSettings {
    std::string name;
    std::string serverTimeStamp;
    double startTime = 0; ///< Not a number when it cannot be read; the event then never begins.
    double duration = 0;  ///< Whole hours in which the levels are open.
    double delay = 0;     ///< Whole hours of pause after them.
    int availableFromLevel = 0;
    std::vector<int> levelsId; ///< Used three at a time.
    double levels_delay = 0;   ///< Hours between two tries of a level.
    int level_repeats = 0;     ///< Tries of each level in one iteration.
    double chests_delay = 0;   ///< Hours until an opened chest opens again.

    /// Nothing for a configuration by which no event can run.
    static std::optional<ChestEventSettings> parse(const Value& config);
};

/// One place in the main dialog's row of levels, in design pixels.
struct ChestEventLevelIconsData {
    int index;
    int posX;
    int posY;
    IconStates state;
};

/// The chest event: where the device's clock stands in its cycle, which levels it offers, and the player's keys.
class ChestEventData : public Object, public ChestEventSettings, public ITimeredEvent {
public:
    static constexpr double HOUR = 3'600'000;

    /// Hours for which the map keeps its icon after the levels have closed.
    static constexpr int IconPeriodAvailable = ChestEventConfig::IconDisableAfterHours;

    static constexpr std::array<ChestEventLevelIconsData, ChestEventConfig::LevelsPerEvent> levelIconsConfig{{
        {0, 84, 422, IconStates::Active},
        {1, 395, 282, IconStates::Active},
        {2, 714, 422, IconStates::Active},
    }};

    explicit ChestEventData(ChestEventSettings settings) : ChestEventSettings(std::move(settings)) {}

    // The first two are sent while the old count still stands.
    EventSender<ChestEventData> EventIncreasingKeys{this};
    EventSender<ChestEventData> EventDecreasingKeys{this};
    EventSender<ChestEventData> EventKeysChanged{this};
    EventSender<ChestEventData> EventDataChanged{this};

    /// Null for a configuration by which no event can run.
    static std::shared_ptr<ChestEventData> ParseEventData(const Value& config);

    /// What was computed stays until the next `updateData()`.
    void setSettings(ChestEventSettings settings) { ChestEventSettings::operator=(std::move(settings)); }

    // Time.

    void updateData() override;

    /// From 1; 0 before the start.
    [[nodiscard]] int CurrentIteration() const override { return _currentIteration; }

    /// Whether the levels are open, and for how long still.
    [[nodiscard]] bool IsEventValid() const override { return _isEventValid; }
    [[nodiscard]] double TimeLeftMs() const override { return _timeLeftMs; }
    [[nodiscard]] double TimeForNewMs() const override { return _timeForNewMs; }
    [[nodiscard]] double IconTimeLeft() const { return _iconTimeLeft; }
    [[nodiscard]] bool isIconAvailable() const { return !(_iconTimeLeft <= 0); }

    /// The numbers of this iteration's three levels.
    [[nodiscard]] const std::vector<int>& Levels() const { return _levels; }

    // Progress. Whatever changes it writes the save.

    static int KeysCount();
    void setKeysCount(int count);

    /// Stores the win of the last played level, and its key without telling the counter.
    static void SetLevelVictory(int levelScore);

    /// Renews the level records when a later iteration has begun.
    void CheckIteration() const;

    void sendDataChanged() { EventDataChanged.dispatch(); }

    // Null when there is no such record.
    static EventLevelData* GetEventLevelDataByIndex(int levelIndx);
    static EventChestData* GetEventChestDataByIndex(int indx);
    static EventLevelData* GetLastPlayedEventLevelData();

    static int GetScoreByRepeats(int trysCount);
    static bool IsAllEventLevelsDone();

    /// The event has no record in the cloud, so there is nothing to update or to create.
    void updateEventRecord() {}

private:
    static constexpr double UNKNOWN = std::numeric_limits<double>::quiet_NaN();

    void chooseLevels();
    void createNewEventRecord() {}
    void onFoundEventRecord(const Value& record);

    int _currentIteration = 0;
    double _timeLeftMs = UNKNOWN;
    double _timeForNewMs = UNKNOWN;
    double _iconTimeLeft = UNKNOWN;
    bool _isEventValid = false;
    std::vector<int> _levels;
};

} // namespace pelmora
