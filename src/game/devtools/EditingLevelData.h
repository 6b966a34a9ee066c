#pragma once

#include "game/board/BoardMatrix.h"

namespace pelmora {

/// The level under edit or play-test.
struct EditingLevelData {
    // TODO: the other fields.
    int time = 0;
    int moves = 0;
    int levelScore = 0;
    int colorCount = 0;
    int dropDown = 0;
    std::vector<int> colorTargets;

    // The grid, of cells and tiles that are not on display. Both are present, or neither.
    std::shared_ptr<BackMatrix> backMatrix;
    std::shared_ptr<TileMatrix> tileMatrix;
};

} // namespace pelmora
