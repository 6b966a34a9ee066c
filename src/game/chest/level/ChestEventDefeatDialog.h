#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Ends a lost event level.
class ChestEventDefeatDialog : public Dialog {
    // TODO
};

} // namespace pelmora
