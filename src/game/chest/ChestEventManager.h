#pragma once

#include "base/Object.h"

#include <string>
#include <vector>

namespace pelmora {

class ChestEventData;

/// Keeps one special event in step with the remote configuration.
class IEventsManager {
public:
    virtual ~IEventsManager() = default;

    [[nodiscard]] virtual bool IsEventReady() const = 0;
    virtual void refreshEventData() = 0;
};

/// One player's result in one iteration of an event.
struct LeaderboardData {
    std::string objectId;
    std::string playerId;
    int iteration = 0;
    std::string name;
    int scores = 0;
};

/// Builds the chest event from the remote configuration. Every refresh fills the same object, so its listeners stay.
class ChestEventManager : public Object, public IEventsManager {
public:
    /// Null while there is no configuration by which an event can run.
    std::shared_ptr<ChestEventData> CurrentEvent();

    [[nodiscard]] bool IsEventReady() const override { return _isEventReady; }
    void refreshEventData() override;

    [[nodiscard]] const std::vector<LeaderboardData>& leaderboardList() const { return _leaderboardList; }

private:
    bool _isEventReady = false;
    std::shared_ptr<ChestEventData> _currentEvent;
    std::vector<LeaderboardData> _leaderboardList;
};

/// Short for `app().chestEventManager->CurrentEvent()`.
std::shared_ptr<ChestEventData> currentChestEvent();

} // namespace pelmora
