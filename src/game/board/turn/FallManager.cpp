#include "game/board/turn/FallManager.h"

#include "game/board/GameLocation.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/TileManager.h"

#include <algorithm>

namespace pelmora {

namespace {

using namespace DirectionNames;

constexpr std::array THREE_ABOVE{UP + LEFT, UP, UP + RIGHT};

bool isHole(Cell cell) {
    return loc()->backMatrix.getValue(cell) == nullptr;
}

bool isVacant(Cell cell) {
    return !isHole(cell) && loc()->tileMatrix.getValue(cell) == nullptr;
}

bool holdsFreeTile(Cell cell) {
    const Tile* tile = loc()->tileMatrix.getValue(cell);
    return tile != nullptr && tile->canMove();
}

/// Whether a tile will come down through this cell, so that none need slide in under it.
bool isFed(Cell cell) {
    if (!isVacant(cell)) {
        return holdsFreeTile(cell);
    }
    return cell.i == 0 || std::ranges::any_of(THREE_ABOVE, [=](Cell step) { return holdsFreeTile(cell + step); });
}

} // namespace

std::optional<Cell> fallTargetOf(Cell cell) {
    if (isVacant(cell + DOWN)) {
        return cell + DOWN;
    }
    for (const Cell side : {cell + RIGHT, cell + LEFT}) {
        if (isVacant(side + DOWN) && !isFed(side)) {
            return side + DOWN;
        }
    }
    return std::nullopt;
}

// Lower tiles go first. The clock keeps that order at every later step, so a column moves as one.
void FallManager::startFalling() {
    loc()->isFallingProcess = true;
    const TileMatrix& tiles = loc()->tileMatrix;
    for (int i = tiles.rowCount() - 2; i >= 0; --i) {
        for (int j = 0; j < tiles.colCount(); ++j) {
            if (Tile* tile = tiles.getValue({i, j}); tile != nullptr && !tile->isFalling()) {
                tile->checkOnFalling();
            }
        }
    }
    for (int j = 0; j < tiles.colCount(); ++j) {
        if (tiles.getValue({0, j}) == nullptr) {
            createNewTileAbove(j);
        }
    }
    // Only this may find the board settled: a cell under holes can need a tile even though nothing has moved.
    spawnUnderHoles();
}

void FallManager::createNewTileAbove(int j) {
    for (const int column : {j, j + 1, j - 1}) {
        if (isVacant({0, column})) {
            loc()->tileMatrix.setValue({0, column}, loc()->tileManager->createTileForFalling(column));
            return;
        }
    }
}

void FallManager::spawnUnderHoles() {
    GameLocation& board = *loc();
    TileManager& tileManager = *board.tileManager;
    if (tileManager.leftMovingLines > 0 || board.isRemovingProcess) {
        return;
    }
    bool hasSpawned = false;
    for (const Cell cell : board.backMatrix.cells()) {
        if (isVacant(cell) && std::ranges::all_of(THREE_ABOVE, [=](Cell step) { return isHole(cell + step); })) {
            const auto tile = tileManager.createTile(cell, tileManager.getRandomTileColor());
            board.tileMatrix.setValue(cell, tile);
            tile->enterFromAbove();
            hasSpawned = true;
        }
    }
    if (hasSpawned) {
        addDelayedCall(gameClock(), Tile::START_MOVE_TIME, &FallManager::spawnUnderHoles);
    } else {
        tileManager.checkOnAllTilesAreRightPlaces();
    }
}

void FallManager::destroy() {
    removeAllDelayedCalls();
    Controller::destroy();
}

} // namespace pelmora
