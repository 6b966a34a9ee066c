/*
 * Flies a display object along a curved path while a second tween scales it, and dispatches an
 * event on arrival. The flight time is distance over speed, and both scaling variants take their
 * share of it, so it must be set before they run.
 */
#include "game/chest/level/FlyingElement.h"

#include "base/Numbers.h"
#include "display/Display.h"
#include "framework/util/MathUtils.h"

namespace pelmora {

namespace {

constexpr double CURVINESS = 1.7;

/// How far the middle of the path may lie to either side, in thousandths of the distance.
constexpr int MAX_SWERVE = 60;

} // namespace

void FlyingElement::build() {
    View::build();
    createContent(nullptr, _startPos);
    content->addChild(_flyingObject);

    const double distance = MathUtils::getDistance(_startPos.x, _startPos.y, _endPos.x, _endPos.y);
    _flightTime = distance / adaptSize(speed());
    scaleAnimation();

    // Only x moves: over a distance of 1000 the middle shifts sideways by at most 60, and a purely
    // horizontal flight stays straight.
    const double swerve = 0.001 * MathUtils::getRandom(-MAX_SWERVE, MAX_SWERVE) * toInt(distance);
    const Point middle = (_startPos + _endPos) * 0.5 + Point{swerve, 0};
    Tween& flight = globalClock().tween(content, _flightTime).path({middle, _endPos}, CURVINESS);
    flight.onComplete(this, [this] { onEndPosEvent.dispatch(); });
}

void FlyingElement::scaleAnimation() {
    content->setScale(0.3);
    globalClock().tween(content, 0.3 * _flightTime).scale(1);
}

void FlyingElement::destroy() {
    globalClock().removeTweens(content);
    View::destroy();
}

void KeyFlyingElement::scaleAnimation() {
    globalClock().tween(content, 0.5 * _flightTime).scale(0.5).ease(Ease::In);
}

} // namespace pelmora
