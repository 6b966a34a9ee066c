#pragma once

#include "game/screens/Screen.h"

namespace pelmora {

/// The first screen.
class MainMenu : public Screen {
public:
    MainMenu() : Screen(ScreenNames::MAIN_MENU) {}

    void add() override;
};

} // namespace pelmora
