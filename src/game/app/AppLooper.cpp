/*
 * Listens to the display's frame event between `start()` and `stop()`, and steps the current
 * screen on each frame. The screen is held weakly, so the looper does not keep it alive.
 */
#include "game/app/AppLooper.h"

#include "display/Display.h"
#include "game/app/Application.h"
#include "game/screens/Screen.h"
#include "game/screens/ScreenManager.h"

namespace pelmora {

void AppLooper::start() {
    display().enterFrameEvent.addListener(this, &AppLooper::onEnterFrame);
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss): the counterpart of start(), not a step.
void AppLooper::stop() {
    display().enterFrameEvent.removeListener(this, &AppLooper::onEnterFrame);
}

void AppLooper::onNewScreenAdded() {
    _currentScreen = app().screenManager->currentScreen;
}

void AppLooper::onEnterFrame(Display* /*sender*/, double passedTime) {
    _prevPassedTime = passedTime;
    // The locked pointer keeps the screen alive until its step returns, even if that step starts a
    // screen change.
    if (const auto screen = _currentScreen.lock()) {
        screen->step();
    }
}

} // namespace pelmora
