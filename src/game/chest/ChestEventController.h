#pragma once

#include "game/app/AppData.h"
#include "game/app/Controller.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"

namespace pelmora {

/// A controller with the chest event and its saved record at hand.
class ChestEventController : public Controller {
public:
    static std::shared_ptr<ChestEventData> currentEvent() { return currentChestEvent(); }
    static ChestEventSavableData& eventSavedData() { return *appData().chestEventData; }
};

} // namespace pelmora
