#pragma once

#include "game/app/Controller.h"

namespace pelmora {

class Screen;

/// Replaces the current screen, behind the gate.
class ScreenManager : public Controller {
public:
    /// Null from the moment the old screen is destroyed until the new one is added.
    std::shared_ptr<Screen> currentScreen;

    /// The old screen is gone. Carries the incoming one, whose pack the listener loads.
    EventSender<ScreenManager, std::shared_ptr<Screen>> onChangeEvent{this};

    /// While a change runs the request is dropped, and its screen destroyed.
    void changeScreen(const std::shared_ptr<Screen>& screen, bool withGate);
    [[nodiscard]] bool isChanging() const;

    /// The incoming screen's pack is ready.
    void onResourceLoaded();
    void destroyCurrentScreen();

    void destroy() override;

private:
    void onCovered();
    void destroyGate();

    std::shared_ptr<Screen> _incomeScreen;
};

} // namespace pelmora
