/*
 * Shows the diamond count and follows the bank's change event. A change rewrites the number, fits
 * it to the plate again and makes the icon swell. Taps on the plate and on the plus button reach
 * the same static handler. destroy() has to undo the listener and the tweens, which would
 * otherwise outlast the view.
 */
#include "game/ui/plates/DiamondCounter.h"

#include "display/Display.h"
#include "game/app/BonusesBank.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/screens/Screen.h"
#include "game/ui/StageEdges.h"

namespace pelmora {
namespace {

constexpr Rect PLATE{0, 0, 460, 118};
constexpr Point COUNT_PLACE{232, 28};
constexpr TextStyle COUNT_STYLE{.color = 0x9D2332, .align = HAlign::Center, .maxWidth = 200};
constexpr double ICON_SCALE = 0.82;
constexpr double SWOLLEN_SCALE = 1.19;

} // namespace

int DiamondCounter::positionX() {
    return toInt(adaptSize(1042));
}

void DiamondCounter::build() {
    ViewUIBase::build();
    createContent(nullptr, {1.0 * positionX(), adaptSize(platesTop())});
    bonusesBank().diamondChanged.addListener(this, &DiamondCounter::onDiamondChange);

    addStaticMovie(*content, "L_M_topUi_Bg");
    _diamondImage = addCentered(*content, makeImage("diamondIcon"), {66, 58});
    _diamondImage->setScale(ICON_SCALE);
    _txt = addText(*content, std::to_string(bonusesBank().diamondCount()), COUNT_PLACE, COUNT_STYLE);

    if (_withButton) {
        content->addChild(ButtonUtil::createHitArea(PLATE, &onGetDiamondTouched));
        plusBtn = addAnchored(*content, ButtonUtil::createAddDiamondsButton({}, &onGetDiamondTouched), {338, -6},
                              HAlign::Left);
        plusBtn->setScale(1.2);
    }
}

void DiamondCounter::onGetDiamondTouched() {
    Screen* screen = app().currentScreen();
    // Without a screen, or with the shop already open, a tap does nothing, so no second shop is
    // stacked on the first.
    if (screen != nullptr && !screen->getDialog<DiamondsDialog>()) {
        playClick();
        screen->openDialog<DiamondsDialog>();
    }
}

void DiamondCounter::onDiamondChange() {
    _txt->setText(std::to_string(bonusesBank().diamondCount()));
    // A longer number may exceed the 200 it is allowed, and its new size calls for anchoring
    // again.
    squeeze(*_txt, COUNT_STYLE.maxWidth);
    anchor(*_txt, COUNT_PLACE);
    tweenDiamonds();
}

void DiamondCounter::tweenDiamonds() {
    // Swells for 0.1 s and shrinks for about 0.23 s. The end is the fixed ICON_SCALE, not the
    // scale found at the start.
    globalClock().tween(_diamondImage, 0.1).scale(SWOLLEN_SCALE).onComplete(this, [this] {
        globalClock().tween(_diamondImage, 7.0 / 30).scale(ICON_SCALE);
    });
}

void DiamondCounter::destroy() {
    bonusesBank().diamondChanged.removeListeners(this);
    globalClock().removeTweens(_diamondImage);
    ViewUIBase::destroy();
}

} // namespace pelmora
