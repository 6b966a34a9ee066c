/*
 * Lays out the four diamond packs as cards and starts a store purchase for the one tapped. Store
 * prices are taken over before the cards are made from the table rows. A purchase is only started
 * here: visibleInstance remembers this shop, and onDestroyAfterBuy closes it through that pointer.
 * The counter slides out in startDestroy and is removed in destroy.
 */
#include "game/dialogs/shop/DiamondsDialog.h"

#include "game/app/GameBlocker.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/offers/PushSaleDialog.h"
#include "game/dialogs/shop/Badges.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"
#include "game/dialogs/shop/ShopCards.h"
#include "game/dialogs/shop/ShopCounter.h"
#include "services/OVMobileUtils.h"
#include "services/OVPurchases.h"

namespace pelmora {

namespace {

constexpr double HEIGHT = 1276;
// One place for each entry of DiamondItemData::packs, in the same order. createItems indexes both
// with one counter, so a new pack needs a place here too.
constexpr std::array<Point, 4> ITEM_POSITIONS{{{188, 240}, {624, 240}, {188, 722}, {624, 722}}};

} // namespace

void DiamondsDialog::build() {
    StoreDialog::build();
    DiamondItemData::updateFromAppStore();
    createPicturePanel(1118, HEIGHT, "bg_dialog2shop_BgMc");
    createTitle(getText(Language::title_diamond_shop));
    addStaticMovie(*_panel, "A_D_bg_dialog4bMc", {110, 222});
    if (!appData().wasAnyPurchase) {
        addTextBlock(*_panel, getText(Language::TXT_AnyPurchase), {centerX(), 157},
                     {.size = 46, .rowSpacing = 4, .maxWidth = 712});
    }
    _diamondCounter = ShopCounter::show(false);
    createItems();
    if (OVMobileUtils::showHiddenIAPs()) {
        createTestRow();
    }
    createCloseButton();
    adaptDialogSize();
}

void DiamondsDialog::createItems() {
    for (std::size_t i = 0; i < ITEM_POSITIONS.size(); ++i) {
        const auto item =
            make<DiamondItem>(ITEM_POSITIONS[i], *DiamondItemData::getObjectData(DiamondItemData::packs[i]));
        item->buyEvent.addListener(this, &DiamondsDialog::onBuy);
        _panel->addChild(item->content);
        _diamondItems.push_back(item);
    }
    const auto bestPrice = make<BestPriceElement>();
    bestPrice->create();
    // Lies on the upper right of the fourth card, which starts at 624, 722. The badge does not
    // follow the savings, so it must be moved by hand if another pack becomes the cheapest per
    // diamond.
    addAt(*_panel, bestPrice->content, {878, 768});
}

// A store's reviewers must be able to reach every product, also those that are only offered now and then.
void DiamondsDialog::createTestRow() {
    // The row hangs below the panel: with a height of 1276 the line is 1596, the heading ends at
    // 1376 and the buttons are centred on 1446.
    constexpr double BASE_LINE = HEIGHT + 320;
    constexpr std::array LABELS{Language::STARTER_PACK, Language::AWESOME_PACK, Language::ULTIMATE_PACK};
    const auto heading = makeText(getText(Language::SPECIAL_OFFERS) + ":", {.size = 60, .maxWidth = 1120});
    addAnchored(*_panel, heading, {centerX(), BASE_LINE - 220}, HAlign::Center, VAlign::Bottom);
    for (int i = 0; i < std::ssize(LABELS); ++i) {
        // Label and product are matched by index alone, so LABELS must keep the order of
        // PushSalesDiamondItemData::packs.
        const auto openOffer = [product = PushSalesDiamondItemData::packs[i]] {
            playClick();
            openDialog<PushSaleDialog>(SaleData{.product = product});
        };
        const auto button = ButtonUtil::createShopVioletButton(true, 400, getText(LABELS[i]), {}, openOffer, 300);
        button->setScale(0.65);
        addCentered(*_panel, button, {centerX() + 300 * (i - 1), BASE_LINE - 150});
    }
}

void DiamondsDialog::onBuy(DiamondItem* item) {
    if (mayStartPurchase()) {
        app().gameBlocker->createBlock();
        // Set before the purchase starts, so that its outcome can already find the shop. The
        // pointer is weak and does not keep a closed shop alive.
        visibleInstance = weak(this);
        OVPurchases::purchaseProduct(std::string(item->itemData.name));
    }
}

void DiamondsDialog::startDestroy() {
    ShopCounter::slideOut(*_diamondCounter);
    StoreDialog::startDestroy();
}

void DiamondsDialog::destroy() {
    ShopCounter::remove(_diamondCounter);
    for (const auto& item : _diamondItems) {
        item->destroy();
    }
    StoreDialog::destroy();
}

} // namespace pelmora
