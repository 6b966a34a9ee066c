/*
 * Keeps the table of boosters sold for diamonds and fills in store price texts on request. Diamond
 * prices and counts never change here; only storeText does.
 */
#include "game/dialogs/shop/BoosterData.h"

#include "game/dialogs/shop/PriceList.h"
#include "game/ui/Language.h"
#include "services/OVPurchases.h"

#include <array>

namespace pelmora {

namespace {

std::array<BoosterData, 5> rows{{
    {BoosterData::SIMPLE, 3, 9, 0, "bomb1", Language::txt_bomb, ""},
    {BoosterData::CROSS, 3, 19, 0, "bomb2", Language::txt_cross, ""},
    {BoosterData::COLOR, 3, 19, 0, "bomb3", Language::txt_colorb, ""},
    {BoosterData::PREBOOSTER_1, 3, 9, 0, "", "", ""},
    {BoosterData::PREBOOSTER_2, 3, 19, 0, "", "", ""},
}};

} // namespace

const BoosterData* BoosterData::getObjectData(std::string_view id) {
    return findRow(rows, id);
}

void BoosterData::updateFromAppStore() {
    // Without a price list, or a text for SIMPLE, the whole table is left alone. Past that, a row
    // the store lacks keeps its text.
    if (OVPurchases::getProductPrices() && storePriceText(SIMPLE)) {
        for (BoosterData& row : rows) {
            row.storeText = storePriceText(row.name).value_or(row.storeText);
        }
    }
}

void BoosterData::reset() {
    for (BoosterData& row : rows) {
        row.storeText.clear();
    }
}

} // namespace pelmora
