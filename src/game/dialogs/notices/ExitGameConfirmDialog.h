#pragma once

#include "game/app/lifecycle/BoardPause.h"
#include "game/ui/dialogs/GummyTextDialog.h"

namespace pelmora {

/// Asks whether to leave the game. A board stands still meanwhile.
class ExitGameConfirmDialog : public GummyTextDialog {
public:
    bool isStartDestroy = false;

    /// Closes the question, once.
    void destroyDialog() override;
    void step() override { _pause.hold(); }

protected:
    void build() override;

private:
    void createButtons();
    void onNo();

    BoardPause _pause;
};

} // namespace pelmora
