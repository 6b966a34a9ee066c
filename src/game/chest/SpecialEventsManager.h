#pragma once

#include "game/chest/ChestEventManager.h"

namespace pelmora {

/// The registry of the special events.
class SpecialEventsManager : public Object {
public:
    std::shared_ptr<ChestEventManager> ChestEvent;

    void init() { ChestEvent = make<ChestEventManager>(); } // TODO
    void refreshData() {}                                   // TODO
};

} // namespace pelmora
