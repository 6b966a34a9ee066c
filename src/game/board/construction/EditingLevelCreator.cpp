/*
 * Builds a board from the level editor's data. If the editor has a grid, a converted copy of it
 * becomes the plan; otherwise the plan comes from the stored level, and the finished board is
 * written back as the editor's grid. The steps of `BaseLevelCreator` run in between, in the order
 * their shared state needs.
 */
#include "game/board/construction/EditingLevelCreator.h"

#include "game/app/AppData.h"
#include "game/board/GameLocation.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/TileManager.h"
#include "game/devtools/EditingLevelData.h"

namespace pelmora {

namespace {

/// Special pieces keep their codes. The editor's colours are not kept.
int tileNumFor(int editorCode) {
    if (editorCode <= TilesInfo::TILE_EMPTY) {
        return TilesInfo::TILE_EMPTY;
    }
    const int special = decodeCell(editorCode).tileNum;
    // A code without a special piece becomes a request for a random colour, which `createTiles`
    // fills in.
    return special == TilesInfo::TILE_EMPTY ? TilesInfo::TILE_TO_CHANGE_COLOR : special;
}

} // namespace

void EditingLevelCreator::createLevel() {
    EditingLevelData& record = *appData().editingLevelData;
    _board.colorCount = record.colorCount;
    createManagers();
    createSounds();

    // `planOfGrid` changes only its copy, so the editor's grid keeps its own codes.
    const BoardPlan plan = record.cells ? planOfGrid(record) : planOf(appData().getCurrentLevelDataByID().tileMatrix);
    createCells(plan);
    createTiles(plan);

    createTouchManager();
    createTileChanger();
    _board.createHintManager();
    createDownArrows();
    _board.tileManager->init();
    alignLayers();
    createTasks(record.colorTargets, record.dropDown);
    // Runs after `createTiles`, so the grid receives the colours that were actually drawn.
    if (!record.cells) {
        copyBack(record);
    }
}

BoardPlan EditingLevelCreator::planOfGrid(const EditingLevelData& record) {
    BoardPlan plan = *record.cells;
    for (const Cell cell : plan.cells()) {
        CellContent content = plan.at(cell);
        content.tileNum = tileNumFor(content.tileNum);
        plan.setValue(cell, content);
    }
    return plan;
}

void EditingLevelCreator::copyBack(EditingLevelData& record) const {
    Grid<CellContent>& cells = record.cells.emplace(_board.levelHeight, _board.levelWidth);
    for (const Cell cell : cells.cells()) {
        // Holes are skipped and keep the default content of the new grid. A cell without a tile is
        // stored as existing but empty.
        if (const BackTile* back = _board.backMatrix.getValue(cell)) {
            const Tile* tile = _board.tileMatrix.getValue(cell);
            cells.setValue(cell, {true, back->matchNum, tile != nullptr ? tile->tileNum : TilesInfo::TILE_EMPTY,
                                  tile != nullptr ? tile->lockNum() : 0});
        }
    }
}

} // namespace pelmora
