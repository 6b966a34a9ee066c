#pragma once

#include "bot/BoardView.h"

namespace pelmora {

/// A swipe from one cell to its neighbour or, with both cells the same, a booster tapped twice.
struct Move {
    Cell from;
    Cell to;

    friend bool operator==(const Move&, const Move&) = default;
};

struct RatedMove {
    Move move;
    double value = 0;
};

/// Every move that the board would not swap back, rated by what its first wave does for the goals. A swap of two
/// boosters is listed in both directions, since the pair goes off where the dragged one lands.
std::vector<RatedMove> rateMoves(const BoardView& view);

} // namespace pelmora
