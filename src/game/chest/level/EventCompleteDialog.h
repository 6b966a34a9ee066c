#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Shows the key that an event level has earned.
class EventCompleteDialog : public Dialog {
    // TODO
};

} // namespace pelmora
