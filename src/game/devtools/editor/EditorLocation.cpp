/*
 * Runs an editing session: a starting grid becomes a matrix of cell backs and a matrix of tiles,
 * and a touched cell has both objects replaced when the active tool gives it a different content.
 * CellContent is the form of exchange: contentAt reads it from the objects, a tool maps it to a
 * new one, and addTile builds objects from it. The two matrices must keep the same size, and a
 * hole is a null back beside an invisible tile. Closing writes the grid back to the record it came
 * from.
 */
#include "game/devtools/editor/EditorLocation.h"

#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/board/Engine.h"
#include "game/board/LevelLayers.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/tiles/Tile.h"
#include "game/board/tiles/TileFactory.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/editor/EditorBigPanel.h"
#include "game/devtools/editor/EditorCreator.h"
#include "game/devtools/editor/EditorTouchManager.h"
#include "game/devtools/editor/ToolPanels.h"
#include "game/devtools/server/DataBaseManager.h"

namespace pelmora {

void EditorLocation::createInstance() {
    destroyInstance();
    // Only makes the object. A separate call of create must follow, because what create builds
    // reaches the layers through the instance.
    _instance = make<EditorLocation>();
}

void EditorLocation::destroyInstance() {
    if (_instance) {
        // The pointer is cleared after this call, not before, since the touch manager still looks
        // up the layers through the instance while it is destroyed.
        _instance->destroy();
        _instance = nullptr;
    }
}

void EditorLocation::create(bool isExistEditLevel) {
    engine = make<Engine>();
    layers = make<LevelLayers>(*appLayers().screen);
    lendEditorStage(engine, layers);

    const Grid<CellContent> grid = startGrid(isExistEditLevel);
    backMatrix = {grid.rowCount(), grid.colCount()};
    tileMatrix = {grid.rowCount(), grid.colCount()};
    for (const Cell cell : grid.cells()) {
        addTile(cell, grid.at(cell));
    }
    alignLayers();

    // The touch manager listens on the tile layer as soon as it is built, so the layers must exist
    // by now.
    editorTouchManager = make<EditorTouchManager>();
    editorTouchManager->newSelectedTileEvent.addListener(this, &EditorLocation::onNewSelectedTile);
    editorBigPanel = make<EditorBigPanel>();
}

// Tries the record's own cells, then the listed level with the current id, then a new grid. With
// the flag set the record's cells are passed over, and an id that is not in the list ends in the
// new grid of 5 by 7.
Grid<CellContent> EditorLocation::startGrid(bool isExistEditLevel) {
    const AppData& data = appData();
    const auto& record = data.editingLevelData;
    if (!isExistEditLevel && record && record->cells) {
        // Remembered on this path alone, so a grid from the list or a new one is not written back
        // to a record on closing.
        _source = record;
        return *record->cells;
    }
    if (isExistEditLevel || record) {
        const auto listed = std::ranges::find(data.levelsData, data.levelID, &LevelData::id);
        if (listed != data.levelsData.end()) {
            return EditorCreator::gridOf(*listed);
        }
    }
    // Under the last level's id, saving would replace that level.
    app().dataBaseManager->beginLevel(EditingLevelData::NO_ID);
    return EditorCreator::newGrid(DEFAULT_ROW_COUNT, DEFAULT_COL_COUNT);
}

CellContent EditorLocation::contentAt(Cell cell) const {
    const BackTile* back = backMatrix.getValue(cell);
    if (back == nullptr) {
        return {};
    }
    // Dereferenced without a check, which holds as long as no cell is left without a tile.
    const Tile& tile = *tileMatrix.getValue(cell);
    // Undoes the swap made in addTile: the invisible tile's number is raised to TILE_EMPTY, which
    // relies on its lying below that value.
    return {true, back->matchNum, std::max(tile.tileNum, TilesInfo::TILE_EMPTY), tile.lockNum()};
}

Grid<CellContent> EditorLocation::cells() const {
    Grid<CellContent> grid(tileMatrix.rowCount(), tileMatrix.colCount());
    for (const Cell cell : grid.cells()) {
        grid.setValue(cell, contentAt(cell));
    }
    return grid;
}

std::shared_ptr<Tile> EditorLocation::createTile(Cell cell, int itemNum, int lockNum) {
    auto tile = TileFactory::createTile(cell, itemNum);
    tile->setLockNum(lockNum);
    tile->init();
    return tile;
}

// Expects both slots of the cell to be free. The matrices take the new objects without removing
// old ones from the display, so removeTile comes first for a cell in use.
void EditorLocation::addTile(Cell cell, const CellContent& content) {
    if (content.exists) {
        const auto back = make<BackTile>(cell);
        back->matchNum = content.chocolate;
        back->init();
        backMatrix.setValue(cell, back);
    }
    const int tileNum = content.tileNum == TilesInfo::TILE_EMPTY ? TilesInfo::TILE_EDITOR_NULL : content.tileNum;
    tileMatrix.setValue(cell, createTile(cell, tileNum, content.lockNum));
}

// Leaves the cell without a tile, so the caller must either fill it again or cut it off the matrix
// at once.
void EditorLocation::removeTile(Cell cell) {
    View::freeViewObject(tileMatrix.at(cell));
    View::freeViewObject(backMatrix.at(cell));
    tileMatrix.setValue(cell, nullptr);
    backMatrix.setValue(cell, nullptr);
}

void EditorLocation::addRow() {
    backMatrix.addRow();
    tileMatrix.addRow();
    fillNewCells();
}

void EditorLocation::removeRow() {
    // The objects go before the matrices shrink, since afterwards their cells cannot be reached.
    // With 5 rows, the cells of row 4 are freed.
    for (int j = 0; j < tileMatrix.colCount(); ++j) {
        removeTile({tileMatrix.rowCount() - 1, j});
    }
    backMatrix.removeRow();
    tileMatrix.removeRow();
    alignLayers();
}

void EditorLocation::addCol() {
    backMatrix.setColCount(backMatrix.colCount() + 1);
    tileMatrix.setColCount(tileMatrix.colCount() + 1);
    fillNewCells();
}

void EditorLocation::removeCol() {
    const int last = tileMatrix.colCount() - 1;
    for (int i = 0; i < tileMatrix.rowCount(); ++i) {
        removeTile({i, last});
    }
    backMatrix.setColCount(last);
    tileMatrix.setColCount(last);
    alignLayers();
}

// New cells are known by their missing tile. A missing back would not do as the sign, because
// holes have none either and would be filled in.
void EditorLocation::fillNewCells() {
    for (const Cell cell : tileMatrix.cells()) {
        if (!tileMatrix.at(cell)) {
            addTile(cell, {.exists = true, .tileNum = randomColor()});
        }
    }
    alignLayers();
}

void EditorLocation::alignLayers() const {
    constexpr double DROP = 10;
    // The offset depends on the matrix size, so it is set again after each change of size. One
    // column fewer moves the layer right by half a block, which keeps the grid centred.
    layers->tile->setPosition((Main::stageWidth - tileMatrix.colCount() * blockSize()) / 2,
                              (Main::stageHeight - tileMatrix.rowCount() * blockSize()) / 2 + adaptSize(DROP));
}

// A waiting copy tool takes the cell as its source and leaves it unchanged; otherwise the active
// tool is applied. A finger moving within one cell reports it again and again, and the comparison
// of the contents spares the rebuilding when nothing differs.
void EditorLocation::onNewSelectedTile(EditorTouchManager* /*manager*/, const Cell& cell) {
    EditorBigPanel& panel = *editorBigPanel;
    const CellContent before = contentAt(cell);
    if (panel.activePanel == panel.copyPanel && panel.copyPanel->isWaitingForSource()) {
        _copiedTile = before;
        panel.copyPanel->onSelected(before);
        panel.setSelections(EditorTools::selectionsOf(before));
    } else if (const CellContent after = panel.activePanel->apply(before); after != before) {
        removeTile(cell);
        addTile(cell, after);
    }
}

void EditorLocation::destroy() {
    keepUntilFrameEnd();
    // The link is weak, so a record that has been dropped meanwhile is skipped. The contents are
    // read here while the tiles and backs still exist.
    if (const auto record = _source.lock()) {
        record->cells = cells();
    }
    if (editorTouchManager) {
        // Goes before the layers, because it takes its listener off the tile layer.
        editorTouchManager->destroy();
    }
    View::freeViewObject(editorBigPanel);
    // The engine is made before the layers, so this one test covers both if create never ran.
    if (layers) {
        layers->destroy();
        engine->destroy();
    }
    lendEditorStage({}, {});
}

} // namespace pelmora
