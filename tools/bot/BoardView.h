#pragma once

#include "game/board/BoardMatrix.h"

#include <array>

namespace pelmora {

class GameLocation;

/// What a player sees of a board at rest. The tiles still to come are no part of it.
struct BoardView {
    struct Square {
        int tileNum = 0;
        int lockNum = 0;
        int rockHits = 0;
        int chocolate = 0;

        [[nodiscard]] bool canMove() const { return tileNum != 0 && lockNum == 0 && rockHits == 0; }
    };

    static BoardView of(const GameLocation& board);

    Grid<Square> squares;
    /// The tiles that the goals still ask for, by colour; entry 0 is unused.
    std::array<int, 8> colorsWanted{};
    /// The last moves: a booster kept any longer would be wasted.
    bool isEndNear = false;
};

} // namespace pelmora
