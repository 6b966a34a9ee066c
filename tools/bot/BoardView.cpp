/*
 * Copies a running board into plain numbers that the planner can read and alter without touching
 * the game. Each cell takes its chocolate from the back matrix and its tile, lock and rock from
 * the tile matrix; a cell without one keeps zeros.
 */
#include "bot/BoardView.h"

#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/tiles/SpecialTiles.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr int LAST_MOVES = 1;
constexpr int LAST_SECONDS = 4;

} // namespace

BoardView BoardView::of(const GameLocation& board) {
    BoardView view{Grid<Square>(board.backMatrix.rowCount(), board.backMatrix.colCount())};
    for (const Cell cell : view.squares.cells()) {
        Square square;
        if (const BackTile* back = board.backMatrix.getValue(cell)) {
            square.chocolate = back->matchNum;
        }
        if (const Tile* tile = board.tileMatrix.getValue(cell)) {
            square.tileNum = tile->tileNum;
            square.lockNum = tile->lockNum();
            square.rockHits = tile->isRock() ? static_cast<const RockTile*>(tile)->rockNum() : 0;
        }
        view.squares.setValue(cell, square);
    }
    for (const auto& goal : board.taskPanels) {
        // Colours start at entry 1, so the first name in COLOR_TILES fills entry 1 and the third
        // entry 3. A goal whose name is not in the list is passed over.
        if (const auto* color = std::ranges::find(TaskPanel::COLOR_TILES, goal->name);
            color != TaskPanel::COLOR_TILES.end()) {
            view.colorsWanted.at(color - TaskPanel::COLOR_TILES.begin() + 1) = goal->goalValue() - goal->grabbedValue();
        }
    }
    view.isEndNear = board.levelProgress->index() <= (board.isLevelForTime ? LAST_SECONDS : LAST_MOVES);
    return view;
}

} // namespace pelmora
