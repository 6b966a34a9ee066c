#pragma once

#include "game/app/Controller.h"

namespace pelmora {

class Display;
class Screen;

/// The game's one hook into the frame: it steps the current screen.
class AppLooper : public Controller {
public:
    void init() { start(); }
    void start();
    void stop(); // NOLINT(bugprone-virtual-near-miss): the counterpart of start(), not a step.

    /// Steps the screen manager's current screen from now on.
    void onNewScreenAdded();

    /// Steps no screen from now on.
    void destroyCurrentScreen() { _currentScreen.reset(); }

    /// The length of the last frame in seconds.
    [[nodiscard]] double prevPassedTime() const { return _prevPassedTime; }

private:
    void onEnterFrame(Display* sender, double passedTime);

    std::weak_ptr<Screen> _currentScreen;
    double _prevPassedTime = 0;
};

} // namespace pelmora
