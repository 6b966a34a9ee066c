/*
 * Turns cells into surface points for the host's taps and drags, and tells when the board is idle.
 * Taps, swipes and the hit test share surfacePointOf(), so canTouch() asks about the very point
 * where a tap would land.
 */
#include "bot/BoardTouches.h"

#include "display/Display.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/tiles/SpecialTiles.h"
#include "game/board/turn/TouchManager.h"
#include "game/board/tutorial/TipManager.h"
#include "headless/HeadlessHost.h"

namespace pelmora {

namespace {

// The cast to BombTile relies on isBonus() holding for no other kind of tile.
bool isBoosterAppearing(const TileMatrix& tiles) {
    for (const Cell cell : tiles.cells()) {
        if (const Tile* tile = tiles.getValue(cell);
            tile != nullptr && tile->isBonus() && static_cast<const BombTile*>(tile)->isAppearing()) {
            return true;
        }
    }
    return false;
}

} // namespace

Point surfacePointOf(Cell cell) {
    return layers()->tile->localToGlobal(cellCenter(cell));
}

bool canTouch(Cell cell) {
    const Tile* tile = TouchManager::tileOf(display().hitTest(surfacePointOf(cell)));
    return tile != nullptr && tile->cell() == cell;
}

void tapCell(HeadlessHost& host, Cell cell) {
    host.tap(surfacePointOf(cell));
}

void swipeCells(HeadlessHost& host, Cell from, Cell to) {
    host.drag(surfacePointOf(from), surfacePointOf(to), 1);
}

bool isBoardAtRest() {
    const GameLocation* board = loc();
    // A missing board or a stopped engine counts as rest, or a wait for rest would last until its
    // time ran out. The caller has to find out which it was.
    if (board == nullptr || !board->engine->isRunning()) {
        return true;
    }
    // A won level runs on until its end bonus has been counted.
    return board->isSettled() && !board->isCompleted && !board->levelProgress->isRecasting() &&
           !(board->tipManager && board->tipManager->isTipLeaving()) && !isBoosterAppearing(board->tileMatrix);
}

} // namespace pelmora
