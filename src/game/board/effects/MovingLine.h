#pragma once

#include "base/EventSender.h"
#include "game/app/View.h"
#include "game/board/Cell.h"

#include <vector>

namespace pelmora {

class Tile;

/// An arrow that sweeps from a cell to the edge of the board and hits the tiles that stood in its way at the start.
class MovingLine : public View {
public:
    MovingLine(Cell direction, Point pos, Cell cell, bool isActive = true)
        : _isActive(isActive), _direction(direction), _pos(pos), _cell(cell) {}

    void step() override;
    void destroy() override;

    /// The line has left the board. Its owner then lowers `TileManager::leftMovingLines`.
    EventSender<MovingLine> EventComplete{this};

protected:
    void build() override;

    bool _isActive;

private:
    [[nodiscard]] bool hasPassed(const Tile& tile) const;

    const Cell _direction;
    const Point _pos;
    const Cell _cell;
    /// Nearest first. Another line or a blast may destroy any of them first.
    std::vector<std::weak_ptr<Tile>> _targets;
};

/// A line that first slides sideways into its lane.
class PreMovingLine : public MovingLine {
public:
    PreMovingLine(Cell direction, Point pos, Point startPos, Cell cell)
        : MovingLine(direction, pos, cell, false), _startPos(startPos) {}

protected:
    void build() override;

private:
    const Point _startPos;
};

} // namespace pelmora
