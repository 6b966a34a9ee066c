#pragma once

#include "game/screens/Screen.h"

namespace pelmora {

class GameLocation;

/// Hosts the board of level `appData().levelNum`, and answers its events with dialogs.
class LevelScreen : public Screen {
public:
    LevelScreen() : Screen(ScreenNames::LEVEL_SCREEN) {}

    void add() override;
    void step() override;
    void destroy() override;

protected:
    void onRemoveDialog(Dialog* dialog) override;

private:
    void startBoard();
    void onPreCompleted();
    void onCompleted();
    void onPreDefeated();
    void onDefeat();
    void onPause();
    void onShop(GameLocation* board, int boosterNum);

    /// A screen whose request was dropped must leave the running board alone.
    bool _hasBoard = false;
};

} // namespace pelmora
