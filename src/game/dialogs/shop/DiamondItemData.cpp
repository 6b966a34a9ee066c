/*
 * Holds the diamond packs, starting from built-in prices that the store's own replace once they
 * are known. Savings are then worked out anew from the price per diamond.
 */
#include "game/dialogs/shop/DiamondItemData.h"

#include "base/Numbers.h"
#include "game/dialogs/shop/PriceList.h"
#include "services/OVPurchases.h"

#include <cmath>

namespace pelmora {

namespace {

const std::array<DiamondItemData, 4> BUILT_IN{{
    {DiamondItemData::PACK_1, 20, "$1.99", 0, "diamondIconMc"},
    {DiamondItemData::PACK_2, 55, "$4.99", 9, "icon_shop2"},
    {DiamondItemData::PACK_3, 175, "$14.99", 14, "shop_icon3Mc"},
    {DiamondItemData::PACK_4, 500, "$39.99", 20, "shop_icon4Mc"},
}};

// The working copy. reset assigns into the same array, so pointers from getObjectData stay valid.
auto rows = BUILT_IN;

} // namespace

const DiamondItemData* DiamondItemData::getObjectData(std::string_view id) {
    return findRow(rows, id);
}

void DiamondItemData::updateFromAppStore() {
    if (!OVPurchases::getProductPrices() || !storePriceText(PACK_1)) {
        return;
    }
    const DiamondItemData& base = rows.front();
    const auto basePrice = storePrice(base.name);
    for (DiamondItemData& row : rows) {
        const auto price = storePrice(row.name);
        if (!price) {
            continue;
        }
        row.price = storePriceText(row.name).value_or(row.price);
        if (basePrice && &row != &base) {
            // Compares the price per diamond with the first pack. 55 for 4.99 against 20 for 1.99
            // gives 91.18, floored to 91, so 9 percent is saved.
            row.save = 100 - toInt(std::floor(100 * (*price * base.count) / (*basePrice * row.count)));
        }
    }
}

void DiamondItemData::reset() {
    rows = BUILT_IN;
}

} // namespace pelmora
