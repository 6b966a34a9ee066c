#pragma once

#include "game/board/BoardMatrix.h"

/// The search for a move that the player could make.
namespace pelmora::HintsManagerHelper {

/// The two cells of the lowest, leftmost swap that makes a line; else the cell of a booster; else nothing.
std::vector<Cell> findMove(const TileMatrix& tiles);

} // namespace pelmora::HintsManagerHelper
