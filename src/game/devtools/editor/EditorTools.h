#pragma once

#include "game/board/TileCodes.h"

/// What each of the editor's tools makes of a cell. The selections are those of the tool panels.
namespace pelmora::EditorTools {

/// 0 a hole; 1 to 3 an empty cell, and 4 to 6 a tile, on no, one or two layers of chocolate.
CellContent initTileBack(CellContent cell, int selectedHexNum);

/// So many locks. A lock brings two layers of chocolate, because a level's rows know it only so.
CellContent initTileLock(CellContent cell, int selectedChainNum);

/// 0 a random colour; 1 to 3 a booster.
CellContent initBonus(CellContent cell, int selectedBonusNum);

/// 0 no chocolate, unless `needInit` is off; 1 and 2 a drop-down item; 3 to 5 a rock.
CellContent initOther(CellContent cell, int selectedOtherNum, bool needInit = true);

struct Selections {
    int hexNum;
    int chainNum;
    int bonusNum;
    int otherNum;
};

/// The selections with which `paste` makes another cell like this one.
Selections selectionsOf(const CellContent& source);

/// The four tools in turn.
CellContent paste(CellContent cell, const Selections& selections);

} // namespace pelmora::EditorTools
