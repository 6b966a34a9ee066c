#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Announces that the goals are met.
class PreCompleteDialog : public Dialog {
    // TODO
};

} // namespace pelmora
