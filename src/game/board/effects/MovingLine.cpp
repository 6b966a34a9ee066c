/*
 * Moves an arrow across the board in a straight line and removes the tiles it passes. The targets
 * are collected once, in `build`, so tiles that fall into the lane later are not hit. `step` then
 * moves the arrow, checks the edge and strikes, and `destroy` tells the owner that the line is
 * done.
 */
#include "game/board/effects/MovingLine.h"

#include "base/Numbers.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/clock/AnimationClock.h"
#include "framework/device/DeviceAdapt.h"
#include "game/board/BoardArt.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/TileManager.h"

#include <cmath>

namespace pelmora {

namespace {

/// In design pixels a frame.
constexpr double SPEED = 40;
constexpr double SLIDE_TIME = 0.2;
constexpr std::size_t TARGETS_PER_SOUND = 3;

} // namespace

void MovingLine::build() {
    View::build();
    ++loc()->tileManager->leftMovingLines;
    createContent(layers()->effect, _pos);
    content->addChild(centeredImage("arrow2"));
    // The picture points up.
    content->setRotation(std::atan2(_direction.j, -_direction.i));

    const TileMatrix& tiles = loc()->tileMatrix;
    for (Cell cell = _cell; tiles.contains(cell); cell = cell + _direction) {
        if (const auto& tile = tiles.at(cell)) {
            _targets.push_back(tile);
        }
    }
}

void MovingLine::step() {
    if (!_isActive) {
        return;
    }
    const Point place = content->position() + vectorOf(_direction) * toInt(adaptSize(SPEED));
    content->setPosition(place);
    if (place.x < 0 || place.y < 0 || place.x > loc()->tileLayerWidth || place.y > loc()->tileLayerHeight) {
        setShouldDestroy(true);
        return;
    }
    for (auto target = _targets.begin(); target != _targets.end();) {
        const auto tile = target->lock();
        // A tile that is gone or already being removed stays in the list, so it still counts
        // towards the sound below.
        if (!tile || tile->isRemoving() || !hasPassed(*tile)) {
            ++target;
            continue;
        }
        // Keeps the sound to one hit in three: seven targets hit in turn sound with 6 and 3 left.
        if (_targets.size() % TARGETS_PER_SOUND == 0) {
            GameLocation::playMatchSound();
        }
        target = _targets.erase(target);
        loc()->tileManager->removeTile(tile.get(), Removal::Fast);
    }
}

// Projects the distance from tile to arrow onto the direction. Going left, an arrow 10 pixels left
// of the tile gives -10 * -1 = 10, so it has passed; level with the tile gives 0 and has not.
bool MovingLine::hasPassed(const Tile& tile) const {
    const Point lead = content->position() - tile.pos();
    return lead.x * _direction.j + lead.y * _direction.i > 0;
}

void MovingLine::destroy() {
    View::destroy();
    if (!loc()->isDisposed()) {
        EventComplete.dispatch();
    }
}

void PreMovingLine::build() {
    MovingLine::build();
    content->setAlpha(0);
    // The base has already chosen the targets, but `step` stands still until the slide ends, so
    // the two movements do not compete.
    gameClock().tween(content, SLIDE_TIME).moveTo(_startPos).alpha(1).onComplete(this, [this] { _isActive = true; });
}

} // namespace pelmora
