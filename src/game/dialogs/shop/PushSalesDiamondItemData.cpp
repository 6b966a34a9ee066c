/*
 * Keeps the three sale bundles in one table for the whole program, where the store's price texts
 * are filled in and cleared in place while the built-in prices stay as they are.
 */
#include "game/dialogs/shop/PushSalesDiamondItemData.h"

#include "game/dialogs/shop/PriceList.h"
#include "game/ui/Language.h"

namespace pelmora {

namespace {

std::array<PushSalesDiamondItemData, 3> rows{{
    {PushSalesDiamondItemData::PUSH_SALES_PACK_1, 45, 3, 3, 3, 2.99, 70, Language::limited_offer_desc_1, ""},
    {PushSalesDiamondItemData::PUSH_SALES_PACK_2, 45, 4, 4, 2, 1.99, 80, Language::limited_offer_desc_2, ""},
    {PushSalesDiamondItemData::PUSH_SALES_PACK_3, 45, 3, 3, 3, 0.99, 90, Language::limited_offer_desc_3, ""},
}};

} // namespace

const PushSalesDiamondItemData* PushSalesDiamondItemData::getObjectData(std::string_view id) {
    return findRow(rows, id);
}

void PushSalesDiamondItemData::updateFromAppStore() {
    // The first bundle stands for the whole set: without a price text for it no row is touched,
    // even if the others have one.
    if (!storePriceText(PUSH_SALES_PACK_1)) {
        return;
    }
    for (PushSalesDiamondItemData& row : rows) {
        if (storePrice(row.name)) {
            row.storeText = storePriceText(row.name).value_or(row.storeText);
        }
    }
}

void PushSalesDiamondItemData::reset() {
    for (PushSalesDiamondItemData& row : rows) {
        row.storeText.clear();
    }
}

} // namespace pelmora
