#pragma once

#include "game/dialogs/offers/SpecialOffersDialog.h"

namespace pelmora {

struct PushSalesDiamondItemData;

/// The offer of a bundle of diamonds and boosters.
class PushSaleDialog : public SpecialOffersDialog {
public:
    explicit PushSaleDialog(SaleData data);

    void destroy() override;

protected:
    void defineSpecialData() override;
    void createSpecialElements() override;

    /// The panel is too tall to be enlarged for a phone.
    void adaptDialogSize(double /*extraSize1*/, double /*extraSize2*/) override { centerPanel(); }

private:
    [[nodiscard]] const PushSalesDiamondItemData& bundle() const;
};

} // namespace pelmora
