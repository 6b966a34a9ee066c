#pragma once

#include "game/chest/ChestEventManager.h"

namespace pelmora {

/// The registry of the special events.
class SpecialEventsManager : public Object {
public:
    /// Null until `init()`.
    std::shared_ptr<ChestEventManager> ChestEvent;

    void init() {
        ChestEvent = make<ChestEventManager>();
        _managers = {ChestEvent};
    }

    /// Lets every event read the remote configuration again.
    void refreshData() const {
        for (const auto& manager : _managers) {
            manager->refreshEventData();
        }
    }

private:
    std::vector<std::shared_ptr<IEventsManager>> _managers;
};

} // namespace pelmora
