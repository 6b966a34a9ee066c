#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Congratulates the player on the last level.
class AllLevelsDoneDialog : public Dialog {
protected:
    void build() override;
};

} // namespace pelmora
