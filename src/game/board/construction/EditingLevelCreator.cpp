#include "game/board/construction/EditingLevelCreator.h"

#include "game/app/AppData.h"
#include "game/board/GameLocation.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/tiles/Tile.h"
#include "game/board/tiles/TileFactory.h"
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
    return special == TilesInfo::TILE_EMPTY ? TilesInfo::TILE_TO_CHANGE_COLOR : special;
}

} // namespace

void EditingLevelCreator::createLevel() {
    EditingLevelData& record = *appData().editingLevelData;
    _board.colorCount = record.colorCount;
    createManagers();
    createSounds();

    const BoardPlan plan =
        record.backMatrix ? planOfGrid(record) : planOf(appData().getCurrentLevelDataByID().tileMatrix);
    createCells(plan);
    createTiles(plan);

    createTouchManager();
    createTileChanger();
    _board.createHintManager();
    createDownArrows();
    _board.tileManager->init();
    alignLayers();
    createTasks(record.colorTargets, record.dropDown);
    if (!record.backMatrix) {
        copyBack(record);
    }
}

BoardPlan EditingLevelCreator::planOfGrid(const EditingLevelData& record) {
    BoardPlan plan(record.backMatrix->rowCount(), record.backMatrix->colCount());
    for (const Cell cell : plan.cells()) {
        if (const BackTile* back = record.backMatrix->getValue(cell)) {
            const Tile* tile = record.tileMatrix->getValue(cell);
            plan.setValue(cell, {true, back->matchNum, tile != nullptr ? tileNumFor(tile->tileNum) : 0,
                                 tile != nullptr ? tile->lockNum() : 0});
        }
    }
    return plan;
}

void EditingLevelCreator::copyBack(EditingLevelData& record) const {
    record.backMatrix = std::make_shared<BackMatrix>(_board.levelHeight, _board.levelWidth);
    record.tileMatrix = std::make_shared<TileMatrix>(_board.levelHeight, _board.levelWidth);
    for (const Cell cell : _board.backMatrix.cells()) {
        if (const BackTile* back = _board.backMatrix.getValue(cell)) {
            const auto copy = make<BackTile>(cell, false);
            copy->matchNum = back->matchNum;
            record.backMatrix->setValue(cell, copy);
        }
        if (const Tile* tile = _board.tileMatrix.getValue(cell)) {
            const auto copy = TileFactory::createTile(cell, tile->tileNum, false);
            copy->setLockNum(tile->lockNum());
            record.tileMatrix->setValue(cell, copy);
        }
    }
}

} // namespace pelmora
