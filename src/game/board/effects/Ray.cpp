/*
 * Flies a trail of pictures along a curve to a cell, then flashes and acts on the tile there.
 * `init` has to be called to launch it; the arrival of the first copy schedules both the hit and
 * the closing event. The flights run on the independent clock, while the flash and the delays
 * after it run on the game clock. Subclasses change the picture, the number of copies and the hit.
 */
#include "game/board/effects/Ray.h"

#include "base/Numbers.h"
#include "display/Display.h"
#include "display/Image.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MMath.h"
#include "framework/util/MathUtils.h"
#include "game/board/BoardArt.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/effects/EffectMovie.h"
#include "game/board/tiles/Tile.h"
#include "game/board/tiles/TileFactory.h"
#include "game/board/turn/TileManager.h"

namespace pelmora {

namespace {

// Also the limit for `copyCount`: a fourth copy would make `at` throw.
constexpr std::array COPY_SCALES{0.28, 0.48, 1.0};
constexpr double CURVINESS = 1.7;

// In seconds.
constexpr double COPY_DELAY = 0.1;
constexpr double HIT_DELAY = 0.25;
constexpr double END_DELAY = 0.3;

} // namespace

void Ray::init() {
    createContent(layers()->tile);
    content->setTouchable(false);
    const Point end = cellCenter(_target);
    const int distance = toInt(MathUtils::getDistance(_startPos.x, _startPos.y, end.x, end.y));
    // Distance and speed are both in device pixels here, so a path of 750 design pixels takes
    // about half a second.
    _flightTime = distance / adaptSize(SPEED);
    addRayScaledImages(getMidPoint(distance));
}

// Shifts the middle of the path sideways by 10 to 35 percent of its length: 400 pixels with a draw
// of 20 give 80, to the left or right.
Point Ray::getMidPoint(int distance) const {
    const double bend = distance * MathUtils::getRandom(10, 35) * 0.01;
    return (_startPos + cellCenter(_target)) * 0.5 + Point{MathUtils::getRandomInt(0, 1) == 0 ? bend : -bend, 0};
}

void Ray::addRayScaledImages(Point midPoint) {
    for (std::size_t k = 0; k < copyCount(); ++k) {
        const auto image = content->addChild(centeredImage(pictureName(), COPY_SCALES.at(k)));
        image->setPosition(_startPos);
        Tween& flight =
            independentClock().tween(image, _flightTime).delay(_delay + COPY_DELAY * static_cast<double>(k));
        flight.path({midPoint, cellCenter(_target)}, CURVINESS).ease(Ease::InQuad);
        flight.rotation(MMath::degToRad(MathUtils::getRandomInt(46, 170)));
        // One arrival stands for all the copies; otherwise each copy would hit the target again.
        if (k == 0) {
            flight.onComplete(this, &Ray::onArrival);
        }
    }
}

void Ray::onArrival() {
    _flash = content->addChild(EffectMovie::playOnce("colored_effect", gameClock(), nullptr));
    _flash->setPosition(cellCenter(_target));
    _flash->setScale(blockScale());
    addDelayedCall(gameClock(), HIT_DELAY, &Ray::rayAction);
    // At least 0.3 s, so it follows the hit at 0.25 s however short the flight was.
    addDelayedCall(gameClock(), _flightTime / 10 + END_DELAY, [this] { removeEvent.dispatch(); });
}

void Ray::rayAction() {
    loc()->tileManager->explodeBonus(std::array{_target}, Removal::Ray);
}

void Ray::destroy() {
    // Dropping the flash first takes it out of the content, which leaves the flying copies for the
    // loop.
    EffectMovie::drop(_flash);
    for (const auto& image : content->children()) {
        independentClock().removeTweens(image);
    }
    View::destroy();
}

std::string_view RayBomb::pictureName() const {
    return TileFactory::getTileStrByNum(_toChangeType);
}

void RayBomb::rayAction() {
    // The cell is looked up at the moment of the hit, as its tile may have gone or changed during
    // the flight.
    Tile* tile = loc()->tileMatrix.getValue(_target);
    if (tile == nullptr) {
        return;
    }
    // A locked tile is not turned into a bomb but takes an ordinary hit.
    if (tile->lockNum() == 0) {
        loc()->tileManager->forceChangeTile(*tile, _toChangeType);
    } else {
        GameLocation::playMatchSound();
        loc()->tileManager->removeTile(tile, Removal::Fast);
    }
}

} // namespace pelmora
