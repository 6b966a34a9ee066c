#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Asks whether to leave a paused event level.
class ChestEventPauseExitDialog : public Dialog {}; // TODO

/// Asks whether to give up an event level that has run out.
class ChestEventPreDefeatExitDialog : public Dialog {
public:
    EventSender<ChestEventPreDefeatExitDialog> ExitLevelConfirm{this}; // TODO
};

} // namespace pelmora
