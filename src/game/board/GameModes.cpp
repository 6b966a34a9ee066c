/*
 * Reads the mode from the save data's chest event flag at each call, so chestEventData must be
 * set.
 */
#include "game/board/GameModes.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/chest/ChestEventSavableData.h"

namespace pelmora::GameModes {

bool isChestEvent() {
    return appData().chestEventData->isEventLevelLaunched;
}

int GetGameMode() {
    return isChestEvent() ? CHEST_EVENT : NORMAL;
}

} // namespace pelmora::GameModes
