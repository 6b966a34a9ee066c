/*
 * Builds the shop's cards and the sparkle as views: each creates its content at an adapted design
 * position and then adds its pictures, texts and button. The cards carry out no purchase
 * themselves; a press ends in `buyEvent`. The sparkle runs on two tweens that start each other in
 * turn, so it goes on until `destroy` removes them.
 */
#include "game/dialogs/shop/ShopCards.h"

#include "framework/util/MathUtils.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/shop/BoosterData.h"
#include "game/dialogs/shop/DiamondItemData.h"

#include <fmt/format.h>

#include <numbers>

namespace pelmora {

namespace {

// The result moves in steps of 0.01 up to `most` / 100, so 70 gives at most 0.7.
double randomHundredths(int most) {
    return 0.01 * MathUtils::getRandomInt(0, most);
}

} // namespace

void ShopItem::build() {
    createContent(nullptr, adaptSize({_xPos, 234}));
    addStaticMovie(*content, "boosterShopBack");
    addImage(*content, itemData.image, {15, -3}, 1.1);
    addTextBelow(*content, std::to_string(itemData.count), {196, 152}, {.size = 42, .maxWidth = 84});
    addTextBelow(*content, getText(itemData.localizText), {128, 234}, {.size = 48, .maxWidth = 400});
    addLiveContent(content->addChild(ButtonUtil::createDiamondGreenButton(
        346, std::to_string(itemData.price), {-121, 521}, {this, [this] { buyEvent.dispatch(); }})));
    if (itemData.save > 0) {
        createSaveRibbon();
    }
}

void ShopItem::createSaveRibbon() {
    addStaticMovie(*content, "SaveBackStatic");
    const auto text = fmt::format("{} {}%", getText(Language::TXT_SaveLimoff), itemData.save);
    // The angle is in radians: minus a quarter of pi tilts the text by 45 degrees, along the
    // ribbon.
    addTextBlock(*content, text, {54, 58}, {.size = 28, .color = WHITE})->setRotation(-std::numbers::pi / 4);
}

void DiamondItem::build() {
    createContent(nullptr, adaptSize(_pos));
    addStaticMovie(*content, "ShopItemBackStatic");
    addTextBelow(*content, std::to_string(itemData.count), {184, 50}, {.size = 60, .maxWidth = 140});
    addLiveContent(
        content->addChild(ButtonUtil::createShopItemButton(itemData.price, {-41, 306}, {this, &DiamondItem::onBuy})));
    addCentered(*content, makeStaticMovie(itemData.icon), {164, 215});
}

void DiamondItem::onBuy() {
    playClick();
    buyEvent.dispatch();
}

void ItemBlick::build() {
    createContent(nullptr, adaptSize(_pos));
    addCentered(*content, makeImage("shopItemPart3"));
    // A random size, opacity and first direction keep sparkles that are built together from
    // pulsing in step.
    content->setScale(randomHundredths(100));
    content->setAlpha(randomHundredths(100));
    if (MathUtils::getRandomInt(0, 1) == 0) {
        grow(0);
    } else {
        fade();
    }
}

void ItemBlick::grow(double delay) {
    globalClock().tween(content, 1).delay(delay).scale(1).alpha(1).onComplete(this, &ItemBlick::fade);
}

void ItemBlick::fade() {
    // The pause is drawn anew for each round, so a full cycle lasts 1 + 1 plus up to 0.7 of the
    // clock's time.
    globalClock().tween(content, 1).scale(0).alpha(0).onComplete(this, [this] { grow(randomHundredths(70)); });
}

void ItemBlick::destroy() {
    // The tweens are found by `content`, so they are removed before the base class takes the view
    // down.
    globalClock().removeTweens(content);
    View::destroy();
}

} // namespace pelmora
