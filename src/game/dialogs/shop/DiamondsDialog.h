#pragma once

#include "game/dialogs/shop/StoreDialog.h"

namespace pelmora {

class DiamondCounter;
class DiamondItem;

/// The diamond shop.
class DiamondsDialog : public StoreDialog {
public:
    /// The shop that has started the pending purchase.
    static inline std::weak_ptr<StoreDialog> visibleInstance;

    static void onDestroyAfterBuy() { closeBuyer(visibleInstance); }

    void destroy() override;

protected:
    void build() override;
    void startDestroy() override;

private:
    void createItems();
    void createTestRow();
    void onBuy(DiamondItem* item);

    std::vector<std::shared_ptr<DiamondItem>> _diamondItems;
    std::shared_ptr<DiamondCounter> _diamondCounter;
};

} // namespace pelmora
