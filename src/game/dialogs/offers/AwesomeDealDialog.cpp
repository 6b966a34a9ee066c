/*
 * Fills the special offer layout with a diamond pack. The constructor hands over the artwork and
 * positions, defineSpecialData works out texts and prices, and createSpecialElements shows the
 * number of diamonds. The sale data takes precedence for prices, but the count always comes from
 * the pack's own row.
 */
#include "game/dialogs/offers/AwesomeDealDialog.h"

#include "game/dialogs/DialogTools.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/dialogs/shop/PriceList.h"

namespace pelmora {

AwesomeDealDialog::AwesomeDealDialog(SaleData data)
    : SpecialOffersDialog(std::move(data), {.backName = "bg_dialog2\u0441_BgMc", // A Cyrillic letter.
                                            .titleKey = Language::TITLE_AwesomeDeal,
                                            .width = 918,
                                            .height = 1105,
                                            .goodsBackName = "A_D_bg_dialog4aMc",
                                            .goodsBack = {106, 242},
                                            .saveIcon = {74, 350},
                                            .oldPriceTop = 786,
                                            .buttonTop = 879}) {}

// Throws std::invalid_argument for an unknown product, so callers can use the row without a null
// check.
const DiamondItemData& AwesomeDealDialog::pack() const {
    const auto* row = DiamondItemData::getObjectData(_normalProduct);
    if (!row) {
        throw std::invalid_argument("no pack is named " + _normalProduct);
    }
    return *row;
}

void AwesomeDealDialog::defineSpecialData() {
    _text = _data.text.value_or("");
    // A second text from the sale is shown to everyone; the standard one stands in only for
    // players who have not bought anything. The line break is added only when a first text
    // precedes it.
    if (_data.text2 || !appData().wasAnyPurchase) {
        _text += (_text.empty() ? "" : "\n") + (_data.text2 ? *_data.text2 : getText(Language::EXTRA_AWESOME_DEAL_TXT));
    }
    _save = toInt(_data.discount.value_or(0));
    // An empty optional compares as less than any number, so a missing price and a price of 0 both
    // fall back: the new price to the pack's, the old one to an empty text.
    _priceNew = _data.newprice > 0.0 ? dollarText(*_data.newprice) : pack().price;
    _priceOld = _data.oldprice > 0.0 ? dollarText(*_data.oldprice) : "";
}

void AwesomeDealDialog::createSpecialElements() {
    createGoodsCell("diamondIcon", Language::TXT_DIAMONDS, pack().count, {298, 271});
}

} // namespace pelmora
