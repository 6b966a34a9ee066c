/*
 * Turns the running board's tiles into a grid of codes and has `findMatches` search it.
 */
#include "game/board/turn/MatchManager.h"

#include "game/board/GameLocation.h"
#include "game/board/tiles/Tile.h"

namespace pelmora {

std::vector<MatchData> MatchManager::searchMatch3(bool manually) const {
    return findMatches(codesOf(loc()->tileMatrix), manually);
}

// Empty cells keep the grid's initial value, as only cells with a tile are written.
TileCodes codesOf(const TileMatrix& tiles) {
    TileCodes codes(tiles.rowCount(), tiles.colCount());
    for (const Cell cell : tiles.cells()) {
        if (const Tile* tile = tiles.getValue(cell)) {
            codes.setValue(cell, tile->tileNum);
        }
    }
    return codes;
}

} // namespace pelmora
