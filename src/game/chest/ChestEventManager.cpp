/*
 * Parses the remote configuration into one long-lived event object and hands it out only while the
 * latest parse succeeded.
 */
#include "game/chest/ChestEventManager.h"

#include "game/app/AppContext.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/chest/ChestEventData.h"

namespace pelmora {

std::shared_ptr<ChestEventData> ChestEventManager::CurrentEvent() {
    if (!_isEventReady) {
        refreshEventData();
    }
    return _isEventReady ? _currentEvent : nullptr;
}

void ChestEventManager::refreshEventData() {
    auto fresh = ChestEventData::ParseEventData(Main::ChestEventConfig);
    // A failed parse keeps the old object but hides it from callers; a later success fills that
    // same object again.
    _isEventReady = fresh != nullptr;
    if (!fresh) {
        return;
    }
    if (_currentEvent) {
        _currentEvent->setSettings(*fresh);
    } else {
        _currentEvent = std::move(fresh);
        _currentEvent->updateData();
    }
}

std::shared_ptr<ChestEventData> currentChestEvent() {
    return app().chestEventManager->CurrentEvent();
}

} // namespace pelmora
