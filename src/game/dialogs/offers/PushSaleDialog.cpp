/*
 * Shows the limited offer of a bundle: diamonds and three kinds of boosters in four cells. The
 * base class drives the building. It asks first for the text, the saving and the fallback prices,
 * then lets the store's own prices replace them, and later asks for the cells. Both steps look up
 * the same table row by the product's name without its suffix, and the sale's data takes
 * precedence over that row for what is displayed.
 */
#include "game/dialogs/offers/PushSaleDialog.h"

#include "game/board/GameLocation.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/shop/PriceList.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"

namespace pelmora {

namespace {

/// A sale shows its own number where it has one. A purchase is credited with the table's all the same.
int shown(int ofSale, int ofTable) {
    // Zero counts as not given: a sale's 0 with a table's 5 shows 5, while a sale's 8 shows 8.
    return ofSale != 0 ? ofSale : ofTable;
}

} // namespace

PushSaleDialog::PushSaleDialog(SaleData data)
    : SpecialOffersDialog(std::move(data), {.backName = "bg_dialog2lim_off_BgMc",
                                            .titleKey = Language::TITLE_LimitedOffer,
                                            .width = 1118,
                                            .height = 1522,
                                            .goodsBackName = "A_D_bg_dialog4bMc",
                                            .goodsBack = {104, 221},
                                            .saveIcon = {-44, 296},
                                            .oldPriceTop = 1220,
                                            .buttonTop = 1297}) {}

// Needs a name that is in the table and throws otherwise. `open` picks this dialog after finding
// the same name there.
const PushSalesDiamondItemData& PushSaleDialog::bundle() const {
    const auto* row = PushSalesDiamondItemData::getObjectData(_normalProduct);
    if (!row) {
        throw std::invalid_argument("no bundle is named " + _normalProduct);
    }
    return *row;
}

void PushSaleDialog::defineSpecialData() {
    // The row is looked up after this update, so that the store text and price read below are the
    // updated ones.
    PushSalesDiamondItemData::updateFromAppStore();
    const auto& row = bundle();
    // An absent text and an empty one both fall back to the row's.
    _text = _data.text.value_or("").empty() ? getText(row.text) : *_data.text;
    _save = shown(toInt(_data.discount.value_or(0)), row.discount);
    _priceNew = row.storeText.empty() ? dollarText(row.price) : row.storeText;
    // The standard price is worked out from `_save`, so the saving must be set by now. It is left
    // out beside a store text, since this one is in dollars and the two might be in different
    // currencies.
    if (const auto standard = standardPriceOf(row.price); standard && row.storeText.empty()) {
        _priceOld = dollarText(*standard);
    }
}

void PushSaleDialog::createSpecialElements() {
    const auto& row = bundle();
    // The cells form a grid of two columns, at 163 and 600, and two rows, at 240 and 722.
    createGoodsCell("diamondIcon", Language::TXT_DIAMONDS, shown(_data.diamondCount, row.diamondCount), {163, 240});
    createGoodsCell("bomb1", Language::txt_bomb, shown(_data.bomb1Count, row.bomb1Count), {600, 240});
    createGoodsCell("bomb2", Language::txt_cross, shown(_data.bomb2Count, row.bomb2Count), {163, 722});
    createGoodsCell("bomb3", Language::txt_colorb, shown(_data.bomb3Count, row.bomb3Count), {600, 722});
}

// Runs whether or not anything was bought. Away from a board there is no location, and the board's
// layout and booster bar are left alone.
void PushSaleDialog::destroy() {
    if (loc()) {
        loc()->updateYPositions();
        redrawBoosterBar();
    }
    SpecialOffersDialog::destroy();
}

} // namespace pelmora
