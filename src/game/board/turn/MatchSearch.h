#pragma once

#include "game/board/BoardMatrix.h"
#include "game/board/turn/MatchData.h"

namespace pelmora {

/// The tile code in each cell, 0 where no tile stands.
using TileCodes = Grid<int>;

/// Every run of three or more of one colour, runs that share a cell joined, and then one record for each drop-down
/// item in the last row. A swap (`manually`) that makes no run collects no item.
std::vector<MatchData> findMatches(const TileCodes& codes, bool manually);

/// Whether a tile of this code, standing in the cell, would be part of a run.
bool wouldLineUp(const TileCodes& codes, Cell cell, int code);

} // namespace pelmora
