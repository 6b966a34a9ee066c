/*
 * Works out which booster a match earns from its number of cells.
 */
#include "game/board/turn/MatchData.h"

#include "game/board/TileCodes.h"

namespace pelmora {

namespace {

int bonusFor(std::size_t cellCount) {
    if (cellCount >= 6) {
        return TilesInfo::TILE_COLOR;
    }
    if (cellCount == 5) {
        return TilesInfo::TILE_CROSS;
    }
    return cellCount == 4 ? TilesInfo::TILE_BOMB : MatchData::NO_BONUS;
}

} // namespace

// The size is read before the cells are moved out, because `bonusNum` is declared before
// `coordinates`.
MatchData::MatchData(int kind, std::vector<Cell> cells, bool shouldDefineBonus)
    : colorNum(kind), bonusNum(shouldDefineBonus ? bonusFor(cells.size()) : 0), coordinates(std::move(cells)) {}

} // namespace pelmora
