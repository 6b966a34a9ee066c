#pragma once

#include "base/Object.h"
#include "game/board/BoardMatrix.h"
#include "game/board/TileCodes.h"

#include <optional>

namespace pelmora {

class EditorBigPanel;
class EditorTouchManager;
class Engine;
class LevelLayers;
struct EditingLevelData;

/// The running level editor: a grid of the board's own cells and tiles, which the active tool changes at a touch.
class EditorLocation : public Object {
public:
    static constexpr int DEFAULT_ROW_COUNT = 5;
    static constexpr int DEFAULT_COL_COUNT = 7;
    static constexpr int MIN_ROW_COUNT = 4;
    static constexpr int MAX_ROW_COUNT = 9;
    static constexpr int MIN_COL_COUNT = 4;
    static constexpr int MAX_COL_COUNT = 9;

    std::shared_ptr<LevelLayers> layers;
    std::shared_ptr<Engine> engine;
    BackMatrix backMatrix;
    /// Every cell holds a tile: holes and empty cells the invisible one.
    TileMatrix tileMatrix;
    std::shared_ptr<EditorTouchManager> editorTouchManager;
    std::shared_ptr<EditorBigPanel> editorBigPanel;

    static EditorLocation* instance() { return _instance.get(); }
    static void createInstance();
    static void destroyInstance();

    /// Shows the listed level if asked to or if the editing record has no cells, else the record, else a new grid.
    void create(bool isExistEditLevel);

    // At the bottom and at the right. They check no bounds.
    void addRow();
    void removeRow();
    void addCol();
    void removeCol();

    [[nodiscard]] CellContent contentAt(Cell cell) const;
    [[nodiscard]] Grid<CellContent> cells() const;

    /// The source of the copy tool, as it was when it was taken.
    [[nodiscard]] const std::optional<CellContent>& copiedTile() const { return _copiedTile; }

    /// A tile on the tile layer, which is not put into the matrix.
    static std::shared_ptr<Tile> createTile(Cell cell, int itemNum, int lockNum);

private:
    Grid<CellContent> startGrid(bool isExistEditLevel);
    void addTile(Cell cell, const CellContent& content);
    void removeTile(Cell cell);
    void fillNewCells();
    void alignLayers() const;

    void onNewSelectedTile(EditorTouchManager* manager, const Cell& cell);
    void destroy();

    static inline std::shared_ptr<EditorLocation> _instance;

    std::optional<CellContent> _copiedTile;
    /// The record that the grid came from, which gets it back when the editor closes.
    std::weak_ptr<EditingLevelData> _source;
};

} // namespace pelmora
