/*
 * Searches a tile matrix for a move by testing tiles against a fixed table of shapes. Each shape
 * names two cells that must hold the same tile code, and the step that would bring the tile into
 * line with them. The scan runs upwards from the last row, and a booster met on the way is kept as
 * the answer for a board without a swap.
 */
#include "game/board/turn/HintsManagerHelper.h"

#include "game/board/tiles/Tile.h"

namespace pelmora::HintsManagerHelper {

namespace {

using namespace DirectionNames;

/// A tile lines up with its like at `a` and `b` when it takes one step.
struct Pattern {
    Cell a;
    Cell b;
    Cell step;
};

// Offsets are row, then column: for a tile at {5, 2} the first entry wants its like at {4, 3} and
// {4, 4}, and UP takes it to {4, 2}.
constexpr std::array<Pattern, 16> PATTERNS{{
    {{-1, 1}, {-1, 2}, UP},
    {{1, 1}, {1, 2}, DOWN},
    {{-1, 1}, {-2, 1}, RIGHT},
    {{-1, -1}, {-2, -1}, LEFT},
    {{-1, -1}, {-1, -2}, UP},
    {{1, -1}, {1, -2}, DOWN},
    {{1, -1}, {2, -1}, LEFT},
    {{1, 1}, {2, 1}, RIGHT},
    {{-1, 1}, {1, 1}, RIGHT},
    {{-1, -1}, {-1, 1}, UP},
    {{-1, -1}, {1, -1}, LEFT},
    {{1, -1}, {1, 1}, DOWN},
    {{0, 2}, {0, 3}, RIGHT},
    {{0, -2}, {0, -3}, LEFT},
    {{2, 0}, {3, 0}, DOWN},
    {{-2, 0}, {-3, 0}, UP},
}};

bool canUsePoints(const TileMatrix& tiles, const Tile& tile, const Pattern& pattern) {
    const auto isAlike = [&](Cell offset) {
        const Tile* other = tiles.getValue(tile.cell() + offset);
        return other != nullptr && other->tileNum == tile.tileNum;
    };
    // A swap needs two movable tiles, so an empty or fixed cell at the step rules the pattern out.
    const Tile* partner = tiles.getValue(tile.cell() + pattern.step);
    return isAlike(pattern.a) && isAlike(pattern.b) && partner != nullptr && partner->canMove();
}

} // namespace

std::vector<Cell> findMove(const TileMatrix& tiles) {
    std::vector<Cell> booster;
    for (int i = tiles.rowCount() - 1; i >= 0; --i) {
        for (int j = 0; j < tiles.colCount(); ++j) {
            const Tile* tile = tiles.getValue({i, j});
            if (tile == nullptr || !tile->canMove() || tile->isDropDown()) {
                continue;
            }
            for (const Pattern& pattern : PATTERNS) {
                if (canUsePoints(tiles, *tile, pattern)) {
                    return {tile->cell(), tile->cell() + pattern.step};
                }
            }
            // Remembered, not returned, because a swap found later in the scan still takes
            // precedence.
            if (tile->isBonus() && booster.empty()) {
                booster.push_back(tile->cell());
            }
        }
    }
    return booster;
}

} // namespace pelmora::HintsManagerHelper
