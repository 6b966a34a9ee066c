/*
 * Starts an action once through `doAction`, lets the subclass's `start` schedule steps on the
 * board's clock through `after`, and ends the action when `onFinishDelay` dispatches `endEvent`.
 */
#include "game/board/actions/BaseAction.h"

#include "game/board/GameLocation.h"

#include <fmt/format.h>

namespace pelmora {

void BaseAction::build() {
    Controller::build();
    MemoryTracker::track(*this, _name);
}

void BaseAction::doAction() {
    // The flag is set before `start` runs, so a second call, even from within `start`, does
    // nothing.
    if (!std::exchange(_isStarted, true)) {
        start();
    }
}

void BaseAction::destroy() {
    // Pending steps capture `this`, so they are dropped first.
    destroyDelayCall();
    setShouldDestroy(true);
    Controller::destroy();
}

std::string BaseAction::toString() const {
    return fmt::format("{}; started:{}", _name, _isStarted);
}

void BaseAction::after(double delay, Callback nextStep) {
    addDelayedCall(gameClock(), delay, std::move(nextStep));
}

void BaseAction::finishAfter(double delay) {
    after(delay, [this] { onFinishDelay(); });
}

std::shared_ptr<Tile> BaseAction::takeBooster() const {
    const auto& tile = tileMatrix().at(cell());
    if (!tile) {
        throw std::logic_error("bomb tile ====  null");
    }
    return tile;
}

TileManager& BaseAction::tileManager() {
    return *loc()->tileManager;
}

TileMatrix& BaseAction::tileMatrix() {
    return loc()->tileMatrix;
}

} // namespace pelmora
