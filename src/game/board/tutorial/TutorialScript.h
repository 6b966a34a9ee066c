#pragma once

#include "game/board/Cell.h"

#include <optional>
#include <vector>

/// What the first levels prescribe. A turn is the board's count of ended waves.
namespace pelmora::TutorialScript {

/// The colours that the level starts with, row by row; null where they are left to chance.
const std::vector<std::vector<int>>* fixedColors(int level);

/// The number of the tip that opens the turn.
std::optional<int> tipAt(int level, int turn);

/// The move that the turn teaches: the two cells of a swap or the one cell of a booster. Empty on a free turn.
const std::vector<Cell>& hintAt(int level, int turn);

/// Whether the turn lets the player pick up the tile in this cell.
bool allowsCell(int level, int turn, Cell cell);

/// Whether the turn lets a booster go off where it stands.
bool allowsDoubleTap(int level, int turn);

/// These levels open with a tip that only explains, and get their hints once it is gone.
bool startsWithoutHints(int level);

} // namespace pelmora::TutorialScript
