#pragma once

#include "game/app/Controller.h"

#include <vector>

namespace pelmora {

/// Owns the objects of a board, steps them once a frame in the order of their arrival, and destroys those that ask.
class Engine : public Object {
public:
    void addElement(std::shared_ptr<Controller> element) { _elements.push_back(std::move(element)); }

    /// Makes an element and adds it.
    template <std::derived_from<Controller> T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto element = make<T>(std::forward<Args>(args)...);
        addElement(element);
        return element;
    }

    void start() { _isStopped = false; }
    void stop() { _isStopped = true; }
    [[nodiscard]] bool isRunning() const { return !_isStopped; }

    void step();
    void destroy();

private:
    void removeFinished();

    std::vector<std::shared_ptr<Controller>> _elements;
    bool _isStopped = false;
};

} // namespace pelmora
