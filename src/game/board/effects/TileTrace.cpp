/*
 * Throws pieces of a picture into the air and lets them fall off the stage. `throwFive` adds five
 * pieces to the engine, and each draws a random `Toss` in `build` and is carried by it in `step`.
 * `Toss` holds only a velocity, so other effects can use it on their own objects.
 */
#include "game/board/effects/TileTrace.h"

#include "base/Numbers.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MMath.h"
#include "framework/util/MathUtils.h"
#include "game/app/Main.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardContext.h"
#include "game/board/Engine.h"
#include "game/board/LevelLayers.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr double RADIANS_PER_DEGREE = 0.01745;

struct Debris {
    double rotation;
    std::array<Point, 5> offsets;
};

constexpr Debris FALLING_DEBRIS{45, {{{-62, -80}, {-36, -54}, {-14, -32}, {-6, 8}, {32, 16}}}};
constexpr Debris RISING_DEBRIS{-45, {{{-78, 60}, {-52, 34}, {-30, 12}, {-6, -8}, {18, -34}}}};
constexpr double DEBRIS_SCALE = 1.1;

} // namespace

// The angle is counted from the right, and the sine is negated because y grows downward. At 60
// degrees and speed 20 the start is about 10 right and 17 up, before adaptation to the screen.
Toss::Toss(int angle, int speed)
    : _velocity(Point{std::cos(angle * RADIANS_PER_DEGREE), -std::sin(angle * RADIANS_PER_DEGREE)} *
                toInt(adaptSize(speed))) {}

// One call is one step: gravity is added first, then the object moves. The result is true once the
// object is below the stage, which tells the caller to end the effect.
bool Toss::carry(DisplayObject& object) {
    _velocity.y += adaptSize(GRAVITY);
    object.setPosition(object.position() + _velocity);
    return object.y() > Main::stageHeight;
}

void TileTrace::throwFive(std::string_view prefix, Point center, Slant slant) {
    const Debris& debris = slant == Slant::Falling ? FALLING_DEBRIS : RISING_DEBRIS;
    // The number ties picture to place: the first offset belongs to the picture ending in 1, so
    // the offsets must keep their order.
    for (int number = 1; const Point offset : debris.offsets) {
        engine()->add<TileTrace>(std::string(prefix) + std::to_string(number++), center + adaptSize(offset),
                                 debris.rotation, DEBRIS_SCALE);
    }
}

void TileTrace::build() {
    View::build();
    createContent(layers()->effect, _pos);
    const auto image = content->addChild(boardImage(_imageStr));
    // Scale and rotation go on the image, while the toss moves only the content around it.
    image->setScale(_scale);
    image->setRotation(MMath::degToRad(_rot));
    const int angle = MathUtils::getRandomInt(60, 120);
    _toss = Toss(angle, MathUtils::getRandomInt(10, 30));
}

void TileTrace::step() {
    if (_toss.carry(*content)) {
        setShouldDestroy(true);
    }
}

} // namespace pelmora
