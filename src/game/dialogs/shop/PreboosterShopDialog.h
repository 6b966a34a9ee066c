#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

struct BoosterData;
struct Prebooster;

/// Sells one of the boosters that are chosen before a level, and gives a bomb for watching an ad.
class PreboosterShopDialog : public Dialog {
public:
    static constexpr int LEFT_B_SIMPE = 1;
    static constexpr int RIGHT_B_COLOR = 2;

    /// `updateMethod`, which may be empty, runs after each gain, even when the shop has closed by then.
    PreboosterShopDialog(int boosterType, Callback updateMethod);

    /// Makes one and shows it on the current screen.
    static std::shared_ptr<PreboosterShopDialog> create(int boosterType, Callback updateMethod);

protected:
    void build() override;
    void createDialog() override;

private:
    void createButtons();
    void onBuy();
    void onWatchAd();

    const Prebooster& _booster;
    const BoosterData& _itemData;
    const Callback _updateMethod;
};

} // namespace pelmora
