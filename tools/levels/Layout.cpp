/*
 * Answers questions about a level by reading its rows afresh each time, so changes to the level
 * show at once. Most answers go through `codeAt`, whose hole beyond the edges spares callers their
 * own bounds checks.
 */
#include "levels/Layout.h"

#include <numeric>

namespace pelmora {

int Layout::codeAt(Cell cell) const {
    // The width is that of the first row, so all rows must be equally long.
    const bool isInside = cell.i >= 0 && cell.i < rowCount() && cell.j >= 0 && cell.j < colCount();
    return isInside ? _level.tileMatrix[cell.i][cell.j] : BackTilesInfo::HOLE_TILE;
}

int Layout::colorGoalCount() const {
    return static_cast<int>(std::ranges::count_if(_level.colorTargets, [](int target) { return target > 0; }));
}

GoalKinds Layout::goalKinds() const {
    return {.colors = colorGoalCount() > 0,
            .chocolate = count([](CellContent cell) { return cell.chocolate > 0; }) > 0,
            .gifts = count([](CellContent cell) { return TilesInfo::isDropDown(cell.tileNum); }) > 0};
}

std::vector<int> Layout::colors() const {
    if (_level.colorItems) {
        return *_level.colorItems;
    }
    // Without a list, a count of 3 gives the first three colours from `TILE_RED_ONE`, and 0 gives
    // all of them.
    std::vector<int> all(_level.colorCount > 0 ? _level.colorCount : TilesInfo::TILE_TUR_SEV);
    std::iota(all.begin(), all.end(), TilesInfo::TILE_RED_ONE);
    return all;
}

bool Layout::hasOutlineOf(const Layout& other) const {
    if (rowCount() != other.rowCount() || colCount() != other.colCount()) {
        return false;
    }
    for (const Cell cell : cells()) {
        if (at(cell).exists != other.at(cell).exists) {
            return false;
        }
    }
    return true;
}

bool Layout::drains() const {
    // Leaves out the last row, below which everything is a hole. Elsewhere, one cell above a hole
    // is enough to fail.
    for (const Cell cell : CellRange(rowCount() - 1, colCount())) {
        if (at(cell).exists && !at(cell + DirectionNames::DOWN).exists) {
            return false;
        }
    }
    return true;
}

} // namespace pelmora
