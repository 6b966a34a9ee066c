/*
 * Stacks a text, the ads icon and a second text in one block, centres it above a button, and leads
 * from there to the diamond shop.
 */
#include "game/dialogs/shop/NoAdsDialog.h"

#include "game/dialogs/DialogTools.h"
#include "game/dialogs/shop/DiamondsDialog.h"

namespace pelmora {

void NoAdsDialog::build() {
    constexpr double HEIGHT = 1398;
    constexpr double GAP = 30;
    Dialog::build();
    createFramedPanel(918, HEIGHT, getText(Language::TITLE_REMOVE_ADS));

    const auto block = make<Sprite>();
    // Measured anew at each call, so each part lands below those already added.
    const auto blockHeight = [&block] { return DeviceAdapt::deAdaptsize(block->height()); };
    addTextBelow(*block, getText(Language::REMOVE_ADS_DESC_2), {});
    addAnchored(*block, makeImage("icon_ads"), {0, blockHeight() + GAP});
    addTextBelow(*block, getText(Language::REMOVE_ADS_DESC), {0, blockHeight() + GAP});
    // Keeps 150 free for the button. A block 648 high starts at (1398 - 150 - 648) / 2 = 300, and
    // the button at 1000.
    const double top = (HEIGHT - 150 - blockHeight()) / 2;
    addAt(*_panel, block, {centerX(), top});

    addPulsing(ButtonUtil::createGreenButton(getText(Language::OPEN_SHOP), {}, {this, &NoAdsDialog::onOpenShop}, 600),
               {centerX(), top + blockHeight() + 52}, VAlign::Top);
    createCloseButton();
    adaptDialogSize();
    tweenDialog();
}

void NoAdsDialog::onOpenShop() {
    if (acceptTap()) {
        openDialog<DiamondsDialog>();
        removeEvent.dispatch();
    }
}

} // namespace pelmora
