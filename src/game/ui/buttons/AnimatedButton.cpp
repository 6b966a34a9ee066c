/*
 * Animates buttons under the finger in one of two ways: darkening, left to `TouchButton`, or a
 * squash of three tweens on the global clock. A touch calls the subclass's `animateButton`, which
 * picks a squash for each of its displays. All squashes share `LEGS`, so a back and its icon move
 * in step.
 */
#include "game/ui/buttons/AnimatedButton.h"

#include "display/Display.h"
#include "framework/device/DeviceAdapt.h"

#include <array>

namespace pelmora {
namespace {

constexpr double SQUASH_TIME = 0.33;

/// One leg of a squash. Its times are shares of the whole.
struct Leg {
    double start;
    double length;
    double scale;
    Point shift;       ///< Keeps a back that scales about its corner roughly centred.
    double iconGrowth; ///< Added to an icon's scale at rest.
};

// Each start is the sum of the lengths before it, so the legs follow without gaps: 0 to 0.25, to
// 0.7, to 1. Scales are absolute, so a back ends at 1 whatever it had before. The shift makes up
// for the shrinking: a back 200 wide loses 22.6 at 0.887, and half of that is about 11.
constexpr auto LEGS = std::to_array<Leg>({
    {0, 0.25, 0.887, {11, 12}, -0.157},
    {0.25, 0.45, 1.02, {-2, -2}, 0.157},
    {0.7, 0.3, 1, {0, 0}, 0},
});

template <class Describe>
void squash(DisplayObject* target, Describe describe) {
    if (target == nullptr) {
        return;
    }
    for (const Leg& leg : LEGS) {
        // All three tweens are created at once; their delays put them in order.
        describe(globalClock().tween(target, SQUASH_TIME * leg.length).delay(SQUASH_TIME * leg.start), leg);
    }
}

} // namespace

void AnimatedButton::onButtonTouch() {
    if (_needColored) {
        TouchButton::onButtonTouch();
    } else {
        animateButton();
    }
}

void AnimatedButton::onButtonUnTouch() {
    if (_needColored) {
        TouchButton::onButtonUnTouch();
    } else {
        // This resets the button itself, not the display inside it, whose squash comes to rest by
        // its own last leg.
        setScale(1);
    }
}

void AnimatedButton::animButtonBack(DisplayObject* animObj) {
    squash(animObj, [](Tween& tween, const Leg& leg) { tween.scale(leg.scale).moveTo(adaptSize(leg.shift)); });
}

void AnimatedButton::animButtonCentered(DisplayObject* animObj) {
    squash(animObj, [](Tween& tween, const Leg& leg) { tween.scale(leg.scale); });
}

void AnimatedButton::animButtonIcon(DisplayObject* animObj) const {
    squash(animObj, [this](Tween& tween, const Leg& leg) {
        // Growth is counted from the scale at rest, not from the previous leg: an icon at 0.8 goes
        // to 0.643, 0.957 and back to 0.8.
        tween.scaleX(_primaryScale.x + leg.iconGrowth).scaleY(_primaryScale.y + leg.iconGrowth);
    });
}

void DisplayContainerButton::additionAct() {
    if (_isCentered) {
        _backDisplay->alignPivot();
    }
}

void DisplayContainerButton::animateButton() {
    if (_isCentered) {
        animButtonCentered(_backDisplay.get());
    } else {
        animButtonBack(_backDisplay.get());
    }
}

void TwoDisplaysButton::createInButtonContent() {
    if (_frontDisplay) {
        addChild(_frontDisplay);
        // The scale is read once, here. A later change to the front's scale is undone by the next
        // squash.
        _primaryScale = {_frontDisplay->scaleX(), _frontDisplay->scaleY()};
    }
}

void TwoDisplaysButton::animateButton() {
    animButtonBack(_backDisplay.get());
    animButtonIcon(_frontDisplay.get());
}

} // namespace pelmora
