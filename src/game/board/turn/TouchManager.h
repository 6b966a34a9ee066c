#pragma once

#include "base/EventSender.h"
#include "base/Geometry.h"
#include "game/app/Controller.h"
#include "game/board/Cell.h"

#include <optional>

namespace pelmora {

class DisplayObject;
class Tile;
struct Touch;

/// A tile that was touched, or that a swipe points at.
struct TileSelection {
    Tile* tile = nullptr;
    /// The direction of the swipe; none for a touch-down.
    std::optional<Cell> swipe;
};

/// Reads the touches on the board as touch-downs, swipes and releases of tiles.
class TouchManager : public Controller {
public:
    /// In design pixels.
    static constexpr double MIN_DISTANCE_FOR_SWIPE = 80;

    /// The direction of a drag between two points of the screen.
    static Cell directionOf(Point from, Point to);

    /// The tile that shows this picture, if any.
    static Tile* tileOf(const DisplayObject* picture);

    void destroy() override;

    EventSender<TouchManager, TileSelection> newSelectedTileEvent{this};
    /// Carries the tile in the cell touched last, if there is one.
    EventSender<TouchManager, Tile*> unSelectedTileEvent{this};

protected:
    void build() override;

private:
    void onTouch(DisplayObject* layer, const Touch& touch);
    void onTouchDown(Tile* tile);
    void onDrag(Point position);

    Cell _lastTileCoordinates;
    Point _touchPoint;
};

} // namespace pelmora
