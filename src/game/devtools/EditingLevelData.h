#pragma once

#include "game/board/BoardMatrix.h"
#include "game/board/TileCodes.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

struct LevelData;

/// The level under edit or play-test, as it travels between the editor, the board and the developers' list.
struct EditingLevelData {
    static constexpr int MIN_COLOR_COUNT = 3;
    /// The server's id of a level that it has never stored.
    static constexpr int NO_ID = -1;

    int num = 0;
    int colorCount = 0;
    int time = 0;       ///< In seconds; 0 on a level that is played by moves.
    int moves = 0;      ///< 0 on a timed level.
    int levelScore = 0; ///< The base of the three-star score.
    int pearlCount = 0; ///< Always 0: the levels have no pearls.
    int dropDown = 0;   ///< Drop-down items to come, beyond those on the grid.
    std::string author;
    /// A record made from a listed level has none until it is played.
    std::optional<Grid<CellContent>> cells;
    /// Entry k is the goal for colour k + 1. It may be shorter than the number of colours.
    std::vector<int> colorTargets;

    /// The settings of a listed level, brought into the editor's ranges, with the current developer as its author.
    static EditingLevelData fromListed(const LevelData& level);

    [[nodiscard]] int targetOfColor(int color) const;
    void setTargetOfColor(int color, int count);
};

} // namespace pelmora
