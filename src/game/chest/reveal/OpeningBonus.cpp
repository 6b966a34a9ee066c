/*
 * Plays a prize's burst and brings in its picture and count over it. The end of the burst sends
 * openedEvent; the prize then stays until its owner calls startRemove(), and is destroyed by the
 * owner on removeEvent.
 */
#include "game/chest/reveal/OpeningBonus.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "game/app/Application.h"
#include "game/ui/Layout.h"

namespace pelmora {

namespace {

constexpr Point PICTURE_CENTER{-4, 4};
constexpr Point COUNT_TOP{150, 190};
constexpr TextStyle COUNT_STYLE{.size = 80, .color = DARK_TEXT, .align = HAlign::Center, .maxWidth = 95};

constexpr double STEP_TIME = 0.15;
constexpr double OVERSHOOT_SCALE = 3.05;
constexpr double REST_SCALE = 2.074;
constexpr double REMOVE_TIME = 1.0 / 3;

} // namespace

void OpeningBonus::build() {
    View::build();
    createContent();
    _burst = addCentered(*content, ImageUtil::createOnePlayMovie("prise_animation", app().animLib, {}, false,
                                                                 weakly(this, &OpeningBonus::onBurstEnd)));
    _prize = content->addChild(make<Sprite>());
    const auto picture = addCentered(*_prize, makeImage(_pictureName), PICTURE_CENTER);
    const auto count = addText(*_prize, std::to_string(_count), COUNT_TOP, COUNT_STYLE);
    _prize->setAlpha(0);
    // The parts are hidden separately from their parent so that they can appear in turn: the
    // parent from 0 to 0.15 seconds, the picture from 0.2 and the count from 0.3.
    picture->setAlpha(0);
    count->setAlpha(0);

    AnimationClock& clock = globalClock();
    clock.add(_burst);
    clock.tween(_prize, STEP_TIME).alpha(1);
    clock.tween(count, STEP_TIME).delay(0.3).alpha(1);
    clock.tween(picture, STEP_TIME).delay(0.2).alpha(1).scale(OVERSHOOT_SCALE);
    clock.tween(picture, STEP_TIME).delay(0.24).scale(REST_SCALE);
}

void OpeningBonus::onBurstEnd() {
    _burst->leaveClocks();
    stopTweens();
    openedEvent.dispatch();
}

void OpeningBonus::startRemove() {
    // The event comes last in the callback, since its listener destroys this view.
    globalClock().tween(content, REMOVE_TIME).scale(0).alpha(0).onComplete(this, [this] { removeEvent.dispatch(); });
}

void OpeningBonus::stopTweens() {
    globalClock().removeTweens(content);
    globalClock().removeTweens(_prize);
    // The picture and the count have tweens of their own, which removing those of the parent would
    // not cover.
    for (const auto& part : _prize->children()) {
        globalClock().removeTweens(part);
    }
}

void OpeningBonus::destroy() {
    stopTweens();
    freeMovieObject(_burst);
    View::destroy();
}

} // namespace pelmora
