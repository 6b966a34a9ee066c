#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// The pause during a level.
class PauseDialog : public Dialog {
    // TODO
};

} // namespace pelmora
