/*
 * Fills in the text-free buttons by overriding the build steps of TouchButton: the back is made
 * first and the content is laid over it. Parts kept in _images can darken under a finger, while
 * the others keep their colour.
 */
#include "game/ui/buttons/ImageButtons.h"

#include "animation/movie/StaticMovie.h"
#include "game/ui/Layout.h"

#include <numbers>

namespace pelmora {

void AddDiamondsButton::createInButtonContent() {
    // The cross, turned upright.
    addFace("closeSign", {51, 12})->setRotation(std::numbers::pi / 4);
}

void PlayGameButton::createButtonBack() {
    stretch(*addFace("btn_redBg"), 320, 332);
}

void PlayGameButton::createInButtonContent() {
    stretch(*addFace("PlayIcon", {64, 60}), 200, 200);
}

void LevelPackButton::createButtonBack() {
    const auto area = addImage(*this, "blackBack", {}, 1, _atlas);
    stretch(*area, SIZE, SIZE);
    area->setTouchable(true);
    // The area is not put into _images, so a press tints nothing.
    area->setAlpha(0);
    setName("level " + std::to_string(levelNum));
}

void BonusButton::createButtonBack() {
    if (_isAvailable) {
        addStaticMovie(*this, "bgBoosterCounterMc")->setTouchable(true);
    }
    addCentered(*this, makeStaticMovie("boosterBgMc"))->setTouchable(true);
    if (_isAvailable) {
        _images.push_back(addCentered(*this, makeImage(_iconStr), {0, -10}));
    } else {
        // The lock stays out of _images too, so a locked slot does not darken when touched.
        addCentered(*this, makeStaticMovie("lockIconMc"), {0, -6});
    }
}

// Only the tint is skipped; onTouched still tracks the press and calls the handler.
void DisplObjTouchButton::onButtonTouch() {
    if (_needColoredOnTouch) {
        TouchButton::onButtonTouch();
    }
}

void DisplObjTouchButton::onButtonUnTouch() {
    if (_needColoredOnTouch) {
        TouchButton::onButtonUnTouch();
    }
}

} // namespace pelmora
