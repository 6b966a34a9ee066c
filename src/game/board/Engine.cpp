#include "game/board/Engine.h"

namespace pelmora {

void Engine::step() {
    if (_isStopped) {
        return;
    }
    // By index: a step may add elements, and they are stepped in the same pass.
    // NOLINTNEXTLINE(modernize-loop-convert): a range would be left dangling as the list grows.
    for (std::size_t k = 0; k < _elements.size(); ++k) {
        _elements[k]->step();
    }
    removeFinished();
}

void Engine::removeFinished() {
    // They leave the list first, because a destruction can end a wave and so add new elements.
    std::vector<std::shared_ptr<Controller>> finished;
    std::erase_if(_elements, [&](const auto& element) {
        if (element->shouldDestroy()) {
            finished.push_back(element);
        }
        return element->shouldDestroy();
    });
    for (const auto& element : finished) {
        element->destroy();
    }
}

void Engine::destroy() {
    keepUntilFrameEnd();
    for (const auto& element : std::exchange(_elements, {})) {
        if (!element->isDisposed()) {
            element->destroy();
        }
    }
}

} // namespace pelmora
