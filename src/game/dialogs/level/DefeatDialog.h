#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Shows the goals of a lost level.
class DefeatDialog : public Dialog {
    // TODO
};

} // namespace pelmora
