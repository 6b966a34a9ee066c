/*
 * Makes the cell contents from which an editor session starts, either at random or decoded from a
 * stored level's rows, and draws single cells as pictures. The grids are plain values that the
 * caller turns into board objects, so nothing here changes the editor's own matrices. The pictures
 * go straight into the parent that is passed in.
 */
#include "game/devtools/editor/EditorCreator.h"

#include "framework/util/MathUtils.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/LevelData.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/tiles/Tile.h"
#include "game/board/tiles/TileFactory.h"

namespace pelmora {

Grid<CellContent> EditorCreator::newGrid(int rowCount, int colCount) {
    Grid<CellContent> grid(rowCount, colCount);
    for (const Cell cell : grid.cells()) {
        grid.setValue(cell, {.exists = true, .tileNum = randomColor()});
    }
    return grid;
}

// The column count comes from the first row, so no later row may be shorter. A level without rows
// gives a grid of 0 by 0.
Grid<CellContent> EditorCreator::gridOf(const LevelData& level) {
    const auto& rows = level.tileMatrix;
    Grid<CellContent> grid(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    for (const Cell cell : grid.cells()) {
        const int code = rows[cell.i][cell.j];
        CellContent content = decodeCell(code);
        if (content.tileNum == TilesInfo::TILE_TO_CHANGE_COLOR) {
            // A level stores no fixed colour here, so opening it twice can show different colours.
            content.tileNum = randomColor();
        } else if (content.tileNum == TilesInfo::TILE_EMPTY && code > BackTilesInfo::EMPTY_CHOCO_TWO) {
            content.tileNum = code;
        }
        grid.setValue(cell, content);
    }
    return grid;
}

int randomColor() {
    return MathUtils::getRandomInt(1, GamePlayConfig::COLOR_COUNT);
}

void addCellPicture(Sprite& parent, Cell cell, const CellContent& shown) {
    if (shown.exists) {
        const auto back = make<BackTile>(cell, false);
        back->matchNum = shown.chocolate;
        back->init();
        parent.addChild(back->content);
    }
    // This test does not depend on the one above: a content with a tile but no cell still gets its
    // tile drawn. The back is added first, so the tile lies over it.
    if (shown.tileNum != TilesInfo::TILE_EMPTY) {
        const auto tile = TileFactory::createTile(cell, shown.tileNum, false);
        tile->setLockNum(shown.lockNum);
        tile->init();
        parent.addChild(tile->content);
    }
}

} // namespace pelmora
