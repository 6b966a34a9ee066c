#pragma once

#include "game/devtools/cheats/CheatGrid.h"

namespace pelmora {

/// Opens the game's dialogs and messages without playing up to them.
class CheatOtherDialogs : public CheatsDialog {
protected:
    void createTitleAndButtons() override;

private:
    void createGameColumn();
    void createAccountColumn();
    void onOffTime();
    void onShuffle();
};

} // namespace pelmora
