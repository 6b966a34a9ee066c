/*
 * Polls the chest event and turns changes in the icon's visibility into events for the map. Each
 * poll compares the new answer with the last one, so listeners hear only of changes, while an
 * existing icon is ticked on every poll that finds it visible.
 */
#include "game/chest/map/IconManagerChestEvent.h"

#include "display/Display.h"
#include "game/chest/map/LevelsMapIconChestEvent.h"

namespace pelmora {

bool IconManagerChestEvent::canShowEventIcon() {
    const auto event = currentEvent();
    if (!event) {
        return false;
    }
    event->updateData();
    return event->CurrentIteration() != 0 && event->isIconAvailable() &&
           appData().maxDoneLevel >= event->availableFromLevel;
}

void IconManagerChestEvent::updateState() {
    const auto event = currentEvent();
    if (event && !_iconTimer.isPending()) {
        _iconTimer = addDelayedCall(globalClock(), 1, &IconManagerChestEvent::updateState, 0);
    }
    const bool wasVisible = std::exchange(_iconVisible, canShowEventIcon());
    if (_iconVisible && !wasVisible) {
        EventIconVisible.dispatch();
    } else if (wasVisible && !_iconVisible) {
        EventIconDisabled.dispatch();
        // Polling goes on if only the iteration or the player's level hides the icon. Otherwise it
        // stops, and a later call to updateState has to start it again.
        if (!event || !event->isIconAvailable()) {
            _iconTimer.destroy();
        }
    }
    if (_iconVisible && eventIcon) {
        eventIcon->onTimerTick();
    }
}

void IconManagerChestEvent::destroy() {
    _iconTimer.destroy();
    EventIconVisible.destroy();
    EventIconDisabled.destroy();
    ChestEventController::destroy();
}

} // namespace pelmora
