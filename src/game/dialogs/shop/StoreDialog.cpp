/*
 * Holds the two steps that selling dialogs share: the check before a purchase and the closing
 * after it.
 */
#include "game/dialogs/shop/StoreDialog.h"

#include "game/app/Application.h"
#include "game/ui/Language.h"
#include "services/OVPurchases.h"

namespace pelmora {

bool StoreDialog::mayStartPurchase() {
    if (OVPurchases::isPurchaseInProgress()) {
        app().showMessage(Language::contact_support_cancel_title, Language::TRANSACTION_INCOMPLETE_MESSAGE);
        return false;
    }
    return true;
}

void StoreDialog::closeBuyer(std::weak_ptr<StoreDialog>& buyer) {
    // The weak pointer is emptied first, so `close` runs with the buyer already forgotten.
    if (const auto dialog = std::exchange(buyer, {}).lock()) {
        dialog->close();
    }
}

} // namespace pelmora
