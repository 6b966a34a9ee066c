#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Ends a lost event level. It shows nothing: it records the loss and leaves for the map.
class ChestEventDefeatDialog : public Dialog {
protected:
    void build() override;
};

} // namespace pelmora
