#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Offers a continue when the moves or the time have run out.
class PreDefeatDialog : public Dialog {
    // TODO
};

} // namespace pelmora
