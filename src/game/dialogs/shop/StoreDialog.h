#pragma once

#include "game/ui/dialogs/KapraDialog.h"

namespace pelmora {

/// A dialog that sells for money. The application hears how a purchase ends, and closes the dialog after a success.
class StoreDialog : public KapraDialog {
protected:
    /// False while another purchase is under way, which the player is then told.
    [[nodiscard]] static bool mayStartPurchase();

    /// Closes the dialog that has started a purchase, if it is still there, and forgets it.
    static void closeBuyer(std::weak_ptr<StoreDialog>& buyer);
};

} // namespace pelmora
