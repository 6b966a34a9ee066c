#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Asks whether to start the game anew, and on a yes clears the progress here and in the cloud.
class ClearProgressConfirmDialog : public Dialog {
protected:
    void build() override;

private:
    void onClear();
};

} // namespace pelmora
