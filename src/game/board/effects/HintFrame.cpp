/*
 * Surrounds a cell with twinkling sparkles to mark a hint. The frame lays out its parts from fixed
 * tables, and each part runs an endless chain of tweens on the game clock, where the end of one
 * phase starts the next. The basic frame covers three sides and is turned as a whole; the big one
 * adds the fourth. Destroying the frame destroys its parts, which stops their tweens.
 */
#include "game/board/effects/HintFrame.h"

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/clock/AnimationClock.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MMath.h"
#include "framework/util/MathUtils.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardContext.h"
#include "game/board/LevelLayers.h"

namespace pelmora {

struct HintFrame::Sparkle {
    Point place; ///< In a cell of 160 design pixels.
    double alpha;
    double scale;
    // Counted from 1, as the constructor of `HintFramePart` expects.
    int startStep;
    double turn;
};

namespace {

constexpr std::array<HintFrame::Sparkle, 23> THREE_SIDES{{
    // The bottom, from the right.
    {{152, 150}, 0.49, 1.18, 2, 180},
    {{134, 152}, 1, 0.9, 2, 180},
    {{114, 150}, 1, 2, 2, 180},
    {{92, 146}, 0.49, 0.9, 4, 180},
    {{78, 154}, 0.49, 1.3, 4, 180},
    {{60, 160}, 1, 0.9, 4, 180},
    {{40, 152}, 1, 1.8, 4, 180},
    {{12, 150}, 1, 0.9, 4, 180},
    // The left side, upward.
    {{2, 130}, 0.49, 0.96, 3, 90},
    {{2, 112}, 1, 0.9, 3, 90},
    {{12, 94}, 1, 0.76, 3, 90},
    {{4, 80}, 0.49, 0.9, 3, 90},
    {{-4, 56}, 1, 1.4, 4, 90},
    {{4, 44}, 1, 0.9, 2, 90},
    {{2, 16}, 1, 1.24, 2, 90},
    // The top, from the left.
    {{22, 4}, 0.49, 1.28, 2, 0},
    {{38, 8}, 1, 0.9, 4, 0},
    {{60, 2}, 1, 1.8, 4, 0},
    {{80, 8}, 0.49, 0.9, 3, 0},
    {{96, 0}, 1, 1.38, 3, 0},
    {{112, 4}, 1, 0.9, 3, 0},
    {{134, 0}, 0.49, 1.28, 3, 0},
    {{154, 2}, 1, 0.9, 3, 0},
}};

constexpr std::array<HintFrame::Sparkle, 7> RIGHT_SIDE{{
    {{152, 130}, 0.49, 0.96, 3, 90},
    {{152, 112}, 1, 0.9, 3, 90},
    {{150, 92}, 1, 1.24, 2, -90},
    {{154, 62}, 1, 0.9, 2, -90},
    {{146, 50}, 1, 1.41, 4, -90},
    {{152, 28}, 0.49, 0.9, 3, -90},
    {{160, 12}, 1, 0.768, 3, -90},
}};

// Scales are relative to the part, and turns are in degrees.
struct Twinkle {
    double fromScale;
    double fromTurn;
    double toScale;
    double toTurn;
    double seconds;
};

// Each phase begins with the scale and turn at which the one before ends. The exception is the
// turn on wrapping from 70 back to 0, which falls at the smallest scale, 0.18.
constexpr std::array<Twinkle, 4> TWINKLE{{
    {0.18, 0, 0.798, 15, 1.0 / 6},
    {0.798, 15, 0.9, 30, 0.2},
    {0.9, 30, 0.97, 40, 2.0 / 15},
    {0.97, 40, 0.18, 70, 1.0 / 12},
}};

} // namespace

void HintFramePart::build() {
    View::build();
    createContent();
    _image = content->addChild(centeredImage("blick_white"));
    // Steps 1 to 4 become indexes 0 to 3. A step of 0 would wrap to a huge index, and `at` would
    // throw.
    playStep(_startStep - 1);
}

// Sets the starting values outright and then tweens to the end ones. The length varies by up to
// 0.03 s either way, so sparkles with the same start drift apart; even the shortest phase, about
// 0.083 s, stays positive.
void HintFramePart::playStep(std::size_t index) {
    const Twinkle& twinkle = TWINKLE.at(index);
    _image->setScale(twinkle.fromScale);
    _image->setRotation(MMath::degToRad(twinkle.fromTurn));
    gameClock()
        .tween(_image, twinkle.seconds + 0.001 * MathUtils::getRandom(-30, 30))
        .scale(twinkle.toScale)
        .rotation(MMath::degToRad(twinkle.toTurn))
        .onComplete(this, [this, index] { playStep((index + 1) % TWINKLE.size()); });
}

void HintFramePart::destroy() {
    // The chain renews itself on completion, so it has to be cut here.
    gameClock().removeTweens(_image);
    View::destroy();
}

void HintFrame::build() {
    View::build();
    createContent(layers()->effect, _corner);
    for (const Sparkle& sparkle : THREE_SIDES) {
        addSparkle(sparkle);
    }
}

void HintFrame::addSparkle(const Sparkle& sparkle) {
    // The frame keeps the part itself in `_parts`, as the display tree receives only its content.
    const auto part = content->addChild(_parts.emplace_back(make<HintFramePart>(sparkle.startStep))->content);
    part->setPosition(adaptSize(sparkle.place * blockScale()));
    part->setScale(sparkle.scale * blockScale());
    part->setAlpha(sparkle.alpha);
    part->setRotation(MMath::degToRad(sparkle.turn));
}

// The turn is about the cell's corner and swings the frame off the cell, so the shift brings it
// back. At 180 degrees it lies one cell left and above, hence {1, 1}. The position is worked out
// from `_corner`, so repeated calls do not add up.
void HintFrame::turn(double degrees, Point shiftInCells) {
    content->setRotation(MMath::degToRad(degrees));
    content->setPosition(_corner + shiftInCells * blockSize());
}

void HintFrame::destroy() {
    for (const auto& part : _parts) {
        part->destroy();
    }
    View::destroy();
}

void HintFrameBig::build() {
    // The base goes first because it creates the content that `addSparkle` needs.
    HintFrame::build();
    for (const Sparkle& sparkle : RIGHT_SIDE) {
        addSparkle(sparkle);
    }
}

} // namespace pelmora
