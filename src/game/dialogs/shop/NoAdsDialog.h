#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Tells a player who has seen some ads that any purchase ends them.
class NoAdsDialog : public Dialog {
public:
    [[nodiscard]] bool isSuperDialog() const override { return true; }

protected:
    void build() override;

private:
    void onOpenShop();
};

} // namespace pelmora
