/*
 * Carries a screen change through its stages. `changeScreen` keeps the incoming screen and puts up
 * the gate; once that covers the stage, the old screen is destroyed and `onChangeEvent` asks for
 * the new pack. `onResourceLoaded` then makes the incoming screen current and lets the gate fade,
 * until its `destroyEvent` clears it. Without a gate, the first two stages run at once.
 */
#include "game/screens/ScreenManager.h"

#include "base/Diagnostics.h"
#include "game/app/AppData.h"
#include "game/app/AppLooper.h"
#include "game/app/Application.h"
#include "game/app/startup/ResourceManager.h"
#include "game/cloud/CloudManager.h"
#include "game/screens/Gate.h"
#include "game/screens/Screen.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

bool ScreenManager::isChanging() const {
    // A gate that is still fading out counts too, so requests are dropped until it has gone, even
    // though the new screen already shows.
    return app().gate || _incomeScreen;
}

void ScreenManager::changeScreen(const std::shared_ptr<Screen>& screen, bool withGate) {
    if (isChanging()) {
        screen->destroy();
        return;
    }
    _incomeScreen = screen;
    if (withGate) {
        // The gate takes a while to close: time enough to decode the incoming screen's pictures.
        app().resourceManager->prefetch(*screen);
        app().gate = make<Gate>();
        app().gate->changeEvent.addListener(this, &ScreenManager::onCovered);
        app().gate->destroyEvent.addListener(this, &ScreenManager::destroyGate);
    } else {
        onCovered();
    }
    if (appData().isPlayerAllowingErrorDataCollecting && OVMobileUtils::hasInternetConnection() &&
        !appData().localErrorsVector.empty()) {
        cloudManager().sendLocalErrorsToParseServer();
    }
}

// An error in a screen is reported and the change goes on, or the gate would stay up for good.

void ScreenManager::onCovered() {
    guarded([this] { destroyCurrentScreen(); });
    onChangeEvent.dispatch(_incomeScreen);
}

void ScreenManager::onResourceLoaded() {
    const auto gate = app().gate;
    // Set before `add`, so code that runs inside it finds the new screen as the current one.
    currentScreen = std::exchange(_incomeScreen, nullptr);
    guarded([screen = currentScreen] { screen->add(); });
    app().looper->onNewScreenAdded();
    if (gate) {
        gate->resume();
    }
}

void ScreenManager::destroyCurrentScreen() {
    if (const auto screen = currentScreen) {
        // The local pointer keeps the screen alive here, and `currentScreen` is emptied only after
        // `destroy` has returned.
        app().looper->destroyCurrentScreen();
        screen->destroy();
        currentScreen = nullptr;
    }
}

void ScreenManager::destroyGate() {
    View::freeViewObject(std::exchange(app().gate, nullptr));
}

void ScreenManager::destroy() {
    destroyGate();
    destroyCurrentScreen();
    // A screen still waiting for its pack has not become current, so the call above does not reach
    // it.
    View::freeViewObject(std::exchange(_incomeScreen, nullptr));
    Controller::destroy();
}

} // namespace pelmora
