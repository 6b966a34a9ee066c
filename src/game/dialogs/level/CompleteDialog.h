#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Shows the result of a won level.
class CompleteDialog : public Dialog {
    // TODO
};

} // namespace pelmora
