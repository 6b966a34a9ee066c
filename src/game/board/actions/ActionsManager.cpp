/*
 * Keeps live actions in one list beside the engine's, so that they can be destroyed together. The
 * registry is made at first use, and destroyInstance() empties it, after which getInstance() makes
 * a new one.
 */
#include "game/board/actions/ActionsManager.h"

#include "game/board/BoardContext.h"
#include "game/board/Engine.h"
#include "game/board/actions/BaseAction.h"

#include <algorithm>

namespace pelmora {

ActionsManager::ActionsManager() {
    if (_instance) {
        throw std::logic_error("Error: ActionsManager уже существует. Используйте ActionsManager.getInstance();");
    }
}

ActionsManager& ActionsManager::getInstance() {
    if (!_instance) {
        _instance = make<ActionsManager>();
    }
    return *_instance;
}

void ActionsManager::destroyInstance() {
    // The pointer is cleared first, so a repeated call during the teardown finds nothing.
    if (const auto registry = std::exchange(_instance, nullptr)) {
        registry->destroy();
    }
}

void ActionsManager::add(const std::shared_ptr<BaseAction>& action) {
    // An action added twice would otherwise be stepped twice a frame.
    if (std::ranges::find(_actions, action) == _actions.end()) {
        engine()->addElement(action);
        _actions.push_back(action);
    }
}

void ActionsManager::rem(BaseAction& action) {
    // The listeners go first, so the destruction cannot reach them as an end.
    action.endEvent.freeListeners();
    action.destroy();
    std::erase_if(_actions, [&](const auto& entry) { return entry.get() == &action; });
}

void ActionsManager::remAll() {
    while (!_actions.empty()) {
        _actions.back()->endEvent.destroy();
        rem(*_actions.back());
    }
}

void ActionsManager::destroy() {
    remAll();
    Controller::destroy();
}

} // namespace pelmora
