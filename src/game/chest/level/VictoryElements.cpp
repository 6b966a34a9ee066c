/*
 * Draws the congratulation, the tap prompt and the large key of a won level, and animates their
 * shared kind of content with tweens on the global clock. The two texts loop because the last
 * tween of a cycle calls the method that queues the next one. The key loops as a movie instead,
 * and has a tween only for its fade.
 */
#include "game/chest/level/VictoryElements.h"

#include "animation/movie/Movie.h"
#include "display/Display.h"
#include "framework/text/TextUtil.h"
#include "game/ui/Language.h"
#include "game/ui/Layout.h"

namespace pelmora {

namespace {

constexpr double SWING_TIME = 0.8;

constexpr Color WIN_SHADOW = 0x9F025F;
constexpr double TEXT_WIDTH = 1300;

constexpr double FULL_ALPHA = 0.7;
constexpr double LOW_ALPHA = 0.3;

constexpr double KEY_FADE_TIME = 0.3;

} // namespace

void VictoryElement::build() {
    View::build();
    createContent();
}

// The looping tweens have no end of their own, so they must be taken off the clock before the view
// goes.
void VictoryElement::destroy() {
    globalClock().removeTweens(content);
    View::destroy();
}

void WinAnimationElement::build() {
    VictoryElement::build();
    addCentered(*content,
                TextUtil::createTextWithShadow(0, 0, getText(Language::SantaQCompleteText), TextGetter::mainType, 100,
                                               HAlign::Center, WHITE, WIN_SHADOW, 0, 10, 1, 1, TEXT_WIDTH));
    // Overshoots to 1.12 in 0.2 seconds and settles at 1 after 0.5, when the pulse takes over from
    // that same scale.
    content->setScale(0.26);
    globalClock().tween(content, 0.2).scale(1.12);
    globalClock().tween(content, 0.3).delay(0.2).scale(1).onComplete(this, &WinAnimationElement::pulse);
}

// A cycle takes 1.6 seconds and ends at the scale it began with, so the loop has no jump.
void WinAnimationElement::pulse() {
    globalClock().tween(content, SWING_TIME).scale(1.07);
    globalClock().tween(content, SWING_TIME).delay(SWING_TIME).scale(1).onComplete(this, &WinAnimationElement::pulse);
}

void TapToContinueElement::build() {
    VictoryElement::build();
    addCentered(*content, makeText(getText(Language::SantaQTapToContinueText),
                                   {.size = 56, .align = HAlign::Center, .maxWidth = TEXT_WIDTH}));
    content->setAlpha(0);
    globalClock().tween(content, 0.5).alpha(FULL_ALPHA).onComplete(this, &TapToContinueElement::blink);
}

void TapToContinueElement::blink() {
    globalClock().tween(content, SWING_TIME).alpha(LOW_ALPHA);
    Tween& back = globalClock().tween(content, SWING_TIME).delay(SWING_TIME).alpha(FULL_ALPHA);
    back.onComplete(this, &TapToContinueElement::blink);
}

void KeyAnimationElement::build() {
    VictoryElement::build();
    addLoopMovie(*content, "Key_bg_complete")->alignPivot();
    addLoopMovie(*content, "key_fly_static_complete");
}

// The view is gone 0.3 seconds after this call, so its owner must not use it beyond that.
void KeyAnimationElement::startHideKey() {
    globalClock().tween(content, KEY_FADE_TIME).alpha(0).onComplete(this, &KeyAnimationElement::destroy);
}

} // namespace pelmora
