#pragma once

#include "base/EventSender.h"
#include "base/Geometry.h"

#include <string>

namespace pelmora {

/// The one finger or mouse, in surface pixels.
struct Pointer {
    enum class Action { Down, Move, Up };

    Action action = Action::Move;
    Point position;
};

struct Wheel {
    Point position;
    double notches = 0; ///< Positive away from the player, which scrolls up.
};

/// What the player and the system tell the game. The host sends these between frames, under the uncaught-error route.
class Input {
public:
    virtual ~Input() = default;

    EventSender<Input, Pointer> pointerEvent{this};
    EventSender<Input, Wheel> wheelEvent{this};

    /// Keys by name: "back", "ctrl", "enter", "backspace", or a small letter or digit.
    EventSender<Input, std::string> keyDownEvent{this};
    EventSender<Input, std::string> keyUpEvent{this};

    /// Typed letters, for a text input.
    EventSender<Input, std::string> textEvent{this};

    // Leaving sends focus lost, then background; coming back sends foreground, then focus received.
    EventSender<Input> focusLostEvent{this};
    EventSender<Input> focusReceivedEvent{this};
    EventSender<Input> backgroundEvent{this};
    EventSender<Input> foregroundEvent{this};

    /// Asks the host to end the program after this frame.
    void requestExit() { _isExitRequested = true; }
    [[nodiscard]] bool isExitRequested() const { return _isExitRequested; }

private:
    bool _isExitRequested = false;
};

} // namespace pelmora
