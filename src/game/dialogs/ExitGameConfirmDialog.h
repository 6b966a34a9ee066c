#pragma once

#include "game/app/lifecycle/BoardPause.h"
#include "game/ui/Dialog.h"

namespace pelmora {

/// Asks whether to leave the game. A board stands still meanwhile.
class ExitGameConfirmDialog : public Dialog {
public:
    bool isStartDestroy = false;

    /// Closes the question, once.
    void destroyDialog() override {
        if (!std::exchange(isStartDestroy, true)) {
            _pause.end();
            removeEvent.dispatch(); // TODO: the close sequence.
        }
    }

protected:
    void build() override {
        Dialog::build();
        _pause.begin();
        // TODO: the text and the buttons.
    }

private:
    BoardPause _pause;
};

} // namespace pelmora
