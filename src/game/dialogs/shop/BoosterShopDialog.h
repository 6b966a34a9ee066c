#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

class DiamondCounter;
class ShopItem;

/// Sells one booster of the bar for diamonds. It stays open after a purchase.
class BoosterShopDialog : public Dialog {
public:
    /// 1 is the bomb, 2 the cross bomb and 3 the colour bomb.
    explicit BoosterShopDialog(int num) : _itemToShow(num) {}

    void destroy() override;

protected:
    void build() override;
    void startDestroy() override;

private:
    void onBuy();

    const int _itemToShow;
    std::shared_ptr<ShopItem> _shopItem;
    std::shared_ptr<DiamondCounter> _diamondCounter;
};

} // namespace pelmora
