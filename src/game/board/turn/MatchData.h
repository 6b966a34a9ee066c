#pragma once

#include "game/board/Cell.h"

#include <memory>
#include <optional>
#include <vector>

namespace pelmora {

class Tile;

/// One match: its kind, its cells and the booster that it earns.
struct MatchData {
    static constexpr int NO_BONUS = -1;

    MatchData(int kind, std::vector<Cell> cells, bool shouldDefineBonus = false);

    /// A colour, a drop-down item's or a booster's tile code, or the kind of a booster pair.
    int colorNum;
    /// A booster's tile code or `NO_BONUS`; 0 when nobody asked.
    int bonusNum = 0;
    std::vector<Cell> coordinates;
};

/// Everything that one swap, or one look at a settled board, brings about.
struct MatchesNewData {
    /// The swapped tiles: one tile twice for a booster tapped twice, and none for a cascade.
    std::shared_ptr<Tile> firstTile;
    std::shared_ptr<Tile> secondTile;
    std::vector<MatchData> matchDataVec;
    bool isBonus = false;
};

/// What one action works on. It shares the tiles, since an action may go on reading a booster that it has destroyed.
struct OneMatchData {
    std::shared_ptr<Tile> firstTile;
    std::shared_ptr<Tile> secondTile;
    MatchData matchData;
    bool isBonus = false;
    /// The cells of the swapped tiles, where the match is to create a booster.
    std::optional<Cell> firstPos = {};
    std::optional<Cell> seconPos = {};

    [[nodiscard]] int type() const { return matchData.colorNum; }
};

} // namespace pelmora
