#pragma once

#include "game/board/Cell.h"

#include <optional>
#include <vector>

namespace pelmora {

/// What one tutorial tip shows. Its text has the key "TIP_TEXT<num>_1".
struct TipKind {
    int num;
    /// The cells that are left undarkened, and so can be touched.
    std::vector<Cell> visibleCells;
    /// The swap that the arrows show.
    std::optional<std::pair<Cell, Cell>> arrows = {};
    /// The tip only explains, and the player closes it. Every other tip ends with the next swap.
    bool isClosable = false;
    /// The colours that fall in after the taught swap, chosen so that no cascade disturbs the next tip.
    std::vector<int> fixedColors = {};
};

namespace TipFactory {

/// Throws for a number that no tip has.
const TipKind& getTipClassByNum(int num);

} // namespace TipFactory

} // namespace pelmora
