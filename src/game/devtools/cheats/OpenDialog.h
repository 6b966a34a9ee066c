#pragma once

#include "game/app/Application.h"
#include "game/screens/Screen.h"

namespace pelmora {

/// The overlay also takes touches between two screens; the dialog then waits for the next one.
template <class DialogType, class... Args>
void openOnScreen(Args... args) {
    app().withScreen([args...](Screen& screen) { screen.openDialog<DialogType>(args...); });
}

template <class ScreenType>
bool isOnScreen() {
    return dynamic_cast<ScreenType*>(app().currentScreen()) != nullptr;
}

} // namespace pelmora
