#include "game/board/GameLocation.h"

#include "display/Display.h"
#include "game/board/Engine.h"

namespace pelmora {

void GameLocation::createInstance() {
    destroyInstance();
    _instance = make<GameLocation>();
}

void GameLocation::destroyInstance() {
    if (_instance) {
        _instance->destroy();
        _instance = nullptr;
    }
}

void GameLocation::onSetPaused() {
    gameClock->leaveClocks();
    isPaused = true;
    engine->stop();
}

void GameLocation::onRemPaused() {
    isPaused = false;
    globalClock().add(gameClock);
}

void GameLocation::startEngine() {
    engine->start();
}

void GameLocation::destroy() {} // TODO

void GameLocation::removeHint() const {} // TODO

void GameLocation::updateYPositions() const {} // TODO

} // namespace pelmora
