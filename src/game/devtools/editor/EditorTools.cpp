/*
 * Maps a cell's content and a panel's selection to a new content. The functions work on copies and
 * touch no board object, so the caller decides whether to rebuild the cell. For the copy tool, a
 * source cell is turned into four selections, which paste then runs through the tools, each
 * working on the result of the one before.
 */
#include "game/devtools/editor/EditorTools.h"

#include "game/devtools/editor/EditorCreator.h"

#include <algorithm>
#include <array>
#include <span>

namespace pelmora::EditorTools {

using namespace TilesInfo;

namespace {

constexpr int FIRST_EMPTY_HEX = 1;
// Subtracting the first number of a range gives the layers of chocolate: selection 5 is a tile on
// 5 - 4 = 1 layer, selection 3 an empty cell on 3 - 1 = 2.
constexpr int FIRST_FILLED_HEX = 4;

// The pieces of the selections from 1 on.
constexpr std::array BONUSES{TILE_BOMB, TILE_CROSS, TILE_COLOR};
constexpr std::array OTHERS{TILE_DROPDOWN1, TILE_DROPDOWN2, TILE_ROCK1, TILE_ROCK2, TILE_ROCK3};

// Gives the place counted from 1, or 0 if the piece is not in the list: TILE_COLOR is 3 among the
// bonuses.
int selectionOf(std::span<const int> pieces, int tileNum) {
    const auto found = std::ranges::find(pieces, tileNum);
    return found == pieces.end() ? 0 : static_cast<int>(found - pieces.begin()) + 1;
}

} // namespace

CellContent initTileBack(CellContent cell, int selectedHexNum) {
    if (selectedHexNum < FIRST_EMPTY_HEX) {
        return {};
    }
    if (selectedHexNum < FIRST_FILLED_HEX) {
        return {.exists = true, .chocolate = selectedHexNum - FIRST_EMPTY_HEX};
    }
    // A tile already there keeps its number and locks; only an empty cell draws a colour.
    const int tileNum = cell.tileNum == TILE_EMPTY ? randomColor() : cell.tileNum;
    return {true, selectedHexNum - FIRST_FILLED_HEX, tileNum, cell.lockNum};
}

CellContent initTileLock(CellContent cell, int selectedChainNum) {
    if (selectedChainNum == 0) {
        if (isColor(cell.tileNum)) {
            cell.lockNum = 0;
        }
        return cell;
    }
    // An empty cell or a hole gets a red tile to carry the lock. Pieces other than colours and
    // TILE_CROSS come back unchanged.
    const int tileNum = cell.tileNum == TILE_EMPTY ? TILE_RED_ONE : cell.tileNum;
    return isColor(tileNum) || tileNum == TILE_CROSS ? CellContent{true, 2, tileNum, selectedChainNum} : cell;
}

CellContent initBonus(CellContent cell, int selectedBonusNum) {
    if (selectedBonusNum > 0) {
        // Starts from a fresh content, so chocolate and locks are dropped. A selection beyond the
        // list makes `at` throw.
        return {.exists = true, .tileNum = BONUSES.at(selectedBonusNum - 1)};
    }
    if (cell.tileNum != TILE_EMPTY) {
        cell.tileNum = randomColor();
    }
    return cell;
}

CellContent initOther(CellContent cell, int selectedOtherNum, bool needInit) {
    if (selectedOtherNum > 0) {
        return {.exists = true, .tileNum = OTHERS.at(selectedOtherNum - 1)};
    }
    return needInit ? CellContent{true, 0, cell.tileNum, cell.lockNum} : cell;
}

// A tile on two layers gives 4 + 2 = 6 for the hex, and a hole gives 0.
Selections selectionsOf(const CellContent& source) {
    const int firstHex = source.tileNum == TILE_EMPTY ? FIRST_EMPTY_HEX : FIRST_FILLED_HEX;
    return {source.exists ? firstHex + source.chocolate : 0, source.lockNum, selectionOf(BONUSES, source.tileNum),
            selectionOf(OTHERS, source.tileNum)};
}

CellContent paste(CellContent cell, const Selections& selections) {
    cell = initTileBack(cell, selections.hexNum);
    cell = initTileLock(cell, selections.chainNum);
    cell = initBonus(cell, selections.bonusNum);
    // With the flag on, a selection of 0 would strip the chocolate that the first two tools have
    // just set.
    return initOther(cell, selections.otherNum, false);
}

} // namespace pelmora::EditorTools
