/*
 * Turns raw touches on the tile layer into selection events for the board. Every phase passes
 * through `onTouch`, which ignores it unless the board is idle. A touch-down stores the start
 * point and the tile's cell, and later moves are measured against these two. Once a drag is long
 * enough, the neighbour on that side is sent as the swipe's target, and the stored cell is moved
 * off the board so that one touch gives at most one swipe. While a booster is held, a touch-down
 * places it instead and drags are ignored.
 */
#include "game/board/turn/TouchManager.h"

#include "display/Sprite.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MathUtils.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/hud/BonusIcon.h"
#include "game/board/tiles/Tile.h"

namespace pelmora {

namespace {

/// So far off the board that none of its neighbours is on it.
constexpr Cell NOWHERE{-2, -2};

} // namespace

void TouchManager::build() {
    Controller::build();
    layers()->tile->touchEvent.addListener(this, &TouchManager::onTouch);
}

void TouchManager::destroy() {
    layers()->tile->touchEvent.removeListeners(this);
    Controller::destroy();
}

// Each sector excludes its lower bound and includes its upper one, so 45 is LEFT and 135 is UP.
// LEFT is also the fallback for what the other three leave over: 300 is DOWN, while 310 and 20 are
// LEFT.
Cell TouchManager::directionOf(Point from, Point to) {
    const double angle = MathUtils::getAngle(from.x, from.y, to.x, to.y);
    if (angle > 45 && angle <= 135) {
        return DirectionNames::UP;
    }
    if (angle > 135 && angle <= 225) {
        return DirectionNames::RIGHT;
    }
    // Not 315: a drag to the lower left leans toward "left".
    return angle > 225 && angle <= 305 ? DirectionNames::DOWN : DirectionNames::LEFT;
}

// Compares the picture's direct parent with each tile's content, so a picture nested any deeper
// finds no tile.
Tile* TouchManager::tileOf(const DisplayObject* picture) {
    const TileMatrix& tiles = loc()->tileMatrix;
    for (const Cell cell : tiles.cells()) {
        if (Tile* tile = tiles.getValue(cell); tile != nullptr && tile->content.get() == picture->parent()) {
            return tile;
        }
    }
    return nullptr;
}

void TouchManager::onTouch(DisplayObject* /*layer*/, const Touch& touch) {
    if (!loc()->isIdle()) {
        return;
    }
    // The threshold of a swipe is in stage units, whatever the size of the window.
    const Point position = touch.locationIn(*layers()->tile);
    if (touch.phase == TouchPhase::Began) {
        _touchPoint = position;
        onTouchDown(tileOf(touch.target.get()));
    } else if (touch.phase == TouchPhase::Ended) {
        // After a swipe the stored cell is NOWHERE, so the release that ends it carries no tile.
        unSelectedTileEvent.dispatch(loc()->tileMatrix.getValue(_lastTileCoordinates));
    } else if (touch.phase == TouchPhase::Moved && loc()->takenBombNum == GameLocation::NO_BOMB) {
        onDrag(position);
    }
}

void TouchManager::onTouchDown(Tile* tile) {
    if (tile == nullptr) {
        return;
    }
    if (const int booster = loc()->takenBombNum; booster != GameLocation::NO_BOMB) {
        // Booster numbers start at 1 and the icons at 0: booster 1 is handled by icon 0.
        loc()->bonusIcon.at(booster - 1)->setBomb(tile->cell());
    } else {
        _lastTileCoordinates = tile->cell();
        newSelectedTileEvent.dispatch({tile, std::nullopt});
    }
}

void TouchManager::onDrag(Point position) {
    // A drag of exactly the threshold is still too short.
    if (MathUtils::getDistance(_touchPoint.x, _touchPoint.y, position.x, position.y) <=
        adaptSize(MIN_DISTANCE_FOR_SWIPE)) {
        return;
    }
    const Cell direction = directionOf(_touchPoint, position);
    // With no tile on that side the stored cell stays, so the same drag can still bend toward
    // another neighbour.
    if (Tile* neighbour = loc()->tileMatrix.getValue(_lastTileCoordinates + direction)) {
        newSelectedTileEvent.dispatch({neighbour, direction});
        // Adding any direction to NOWHERE still gives a cell off the board, so further moves of
        // this touch find no neighbour.
        _lastTileCoordinates = NOWHERE;
    }
}

} // namespace pelmora
