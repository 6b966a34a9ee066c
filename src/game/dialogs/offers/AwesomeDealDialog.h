#pragma once

#include "game/dialogs/offers/SpecialOffersDialog.h"

namespace pelmora {

struct DiamondItemData;

/// The offer of one pack of diamonds.
class AwesomeDealDialog : public SpecialOffersDialog {
public:
    explicit AwesomeDealDialog(SaleData data);

protected:
    void defineSpecialData() override;
    void createSpecialElements() override;

private:
    [[nodiscard]] const DiamondItemData& pack() const;
};

} // namespace pelmora
