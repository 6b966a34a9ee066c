#pragma once

#include "base/Geometry.h"
#include "game/board/Cell.h"

// A finger on the running board. Every touch goes through the real hit test.

namespace pelmora {

class HeadlessHost;

/// The centre of a cell in surface pixels.
Point surfacePointOf(Cell cell);

/// Whether a touch on the cell would reach its tile.
bool canTouch(Cell cell);

void tapCell(HeadlessHost& host, Cell cell);
void swipeCells(HeadlessHost& host, Cell from, Cell to);

/// Whether the board, if there is one, has nothing left to do until the player acts.
bool isBoardAtRest();

} // namespace pelmora
