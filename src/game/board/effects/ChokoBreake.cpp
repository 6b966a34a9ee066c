/*
 * Plays a peeling movie and then tosses a chip of chocolate off the board, with objects that are
 * pooled rather than rebuilt. A user calls `setPos` and then `play`; the end of the movie starts
 * the toss, and `step` carries it until the chip is below the stage. `destroy` hands the object
 * back to its pool.
 */
#include "game/board/effects/ChokoBreake.h"

#include "animation/MovieCreators.h"
#include "display/Image.h"
#include "display/clock/AnimationClock.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MMath.h"
#include "framework/util/MathUtils.h"
#include "game/app/Application.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardContext.h"
#include "game/board/LevelLayers.h"

namespace pelmora {

namespace {

constexpr int POOL_SIZE = 30;

/// Where the movie leaves the chocolate, in design pixels above the cell.
constexpr double CHIP_RISE = 188;
constexpr double CHIP_TURN_PER_STEP = MMath::degToRad(2);

} // namespace

std::shared_ptr<ChokoBreake::Pool> ChokoBreake::makePool(Kind kind) {
    return std::make_shared<Pool>([kind] { return make<ChokoBreake>(kind); }, POOL_SIZE);
}

void ChokoBreake::build() {
    View::build();
    createContent(layers()->effect);
    content->setVisible(false);
    _movie = content->addChild(
        ImageUtil::createOnePlayMovie(_kind.movie, app().animLib, {}, false, weakly(this, &ChokoBreake::onMovieEnd)));
    _movie->setScale(blockScale());
    _chip = content->addChild(centeredImage(_kind.chip, blockScale()));
    _chip->setY(-adaptSize(CHIP_RISE * blockScale()));
}

void ChokoBreake::setPos(Point pos) {
    content->setPosition(pos);
}

// Undoes what the last use left on the movie and the chip. The toss also moved `content`, which is
// not reset here, so `setPos` has to come with each use.
void ChokoBreake::play() {
    content->setVisible(true);
    _chip->setVisible(false);
    _chip->setRotation(0);
    _movie->setVisible(true);
    _movie->goTo(0);
    _movie->playOnce();
    gameClock().add(_movie);
}

void ChokoBreake::onMovieEnd() {
    _movie->leaveClocks();
    _movie->setVisible(false);
    _chip->setVisible(true);
    const int angle = MathUtils::getRandomInt(70, 110);
    _toss = Toss(angle, MathUtils::getRandomInt(15, 20));
    // Above 90 degrees the chip flies left and turns the other way: 100 gives -2 degrees a step,
    // 80 gives +2.
    _turnPerStep = angle > 90 ? -CHIP_TURN_PER_STEP : CHIP_TURN_PER_STEP;
}

void ChokoBreake::step() {
    // The chip's visibility marks the toss phase; while the movie plays, a step does nothing.
    if (_chip->visible()) {
        _chip->setRotation(_chip->rotation() + _turnPerStep);
        setShouldDestroy(_toss.carry(*content));
    }
}

void ChokoBreake::destroy() {
    // The flag is cleared because the same object will be played again, and `View::destroy` is not
    // called, so the content survives.
    setShouldDestroy(false);
    content->setVisible(false);
    (loc()->*_kind.pool)->setObject(shared(this));
}

} // namespace pelmora
