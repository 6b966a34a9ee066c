/*
 * Builds the starting board step by step from a plan of cell contents. The plan first gives the
 * back cells, then the tiles, and both passes keep counts of chocolate and drop-down items that
 * the arrows and the tasks read later. The steps share their results through `_board`, so their
 * order matters: managers come before tiles, cells before arrows and alignment, the touch manager
 * before the tile changer, and tasks after both cells and tiles.
 */
#include "game/board/construction/BaseLevelCreator.h"

#include "base/Diagnostics.h"
#include "display/Image.h"
#include "display/MeshBatch.h"
#include "display/Sprite.h"
#include "framework/device/DeviceAdapt.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/hud/GameMenu.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/tiles/Tile.h"
#include "game/board/tiles/TileSounds.h"
#include "game/board/turn/TileChanger.h"
#include "game/board/turn/TileManager.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr std::size_t MAX_TASKS = 4;

// In design pixels.
constexpr double TASK_SPACING = 180;
constexpr double TASK_SHIFT = 30;

/// Marks a column through which drop-down items can leave.
class DownArrow : public View {
public:
    explicit DownArrow(Point pos) : _pos(pos) {}

protected:
    void build() override {
        View::build();
        createContent(layers()->effect, _pos);
        content->addChild(centeredImage("dropDownArrow"));
    }

private:
    const Point _pos;
};

} // namespace

const LevelData& currentLevelRecord() {
    return appData().arePlayableLevel ? appData().getCurrentLevelDataByNum() : appData().getCurrentLevelDataByID();
}

BaseLevelCreator::BaseLevelCreator() : _board(*loc()) {}

BoardPlan BaseLevelCreator::planOf(const std::vector<std::vector<int>>& cellCodes) {
    // The first row sets the width. A shorter row further down makes `at` throw, the surplus of a
    // longer one is ignored, and an empty list gives a plan of 0 by 0.
    BoardPlan plan(static_cast<int>(cellCodes.size()), cellCodes.empty() ? 0 : static_cast<int>(cellCodes[0].size()));
    for (const Cell cell : plan.cells()) {
        plan.setValue(cell, decodeCell(cellCodes[cell.i].at(cell.j)));
    }
    return plan;
}

void BaseLevelCreator::createManagers() {
    _board.tileManager = engine()->add<TileManager>();
    _board.actionHandler = engine()->add<ActionHandlerNew>();
    _board.gameMenu = make<GameMenu>();
}

void BaseLevelCreator::createSounds() {
    _board.tileOnPlaceSound = engine()->add<TileOnPlaceSound>();
    _board.rockBreakingSound = engine()->add<RockBreakingSound>();
}

void BaseLevelCreator::createCells(const BoardPlan& plan) {
    _board.levelHeight = plan.rowCount();
    _board.levelWidth = plan.colCount();
    _board.backMatrix = BackMatrix(plan.rowCount(), plan.colCount());
    for (const Cell cell : plan.cells()) {
        if (plan.at(cell).exists) {
            const auto back = make<BackTile>(cell);
            back->matchNum = plan.at(cell).chocolate;
            back->init();
            _board.backMatrix.setValue(cell, back);
            // This counts cells, not layers: chocolate values of 0, 1 and 2 add up to 2.
            _chocolateCount += back->matchNum > 0 ? 1 : 0;
        }
    }
}

void BaseLevelCreator::createTiles(const BoardPlan& plan) {
    using namespace TilesInfo;
    TileManager& tileManager = *_board.tileManager;
    _board.tileMatrix = TileMatrix(plan.rowCount(), plan.colCount());
    for (const Cell cell : plan.cells()) {
        int code = plan.at(cell).tileNum;
        if (code == TILE_EMPTY) {
            continue;
        }
        // A fixed colour is replaced too if it would complete a line. When every colour is ruled
        // out, a random one is taken regardless, so a ready line is then possible; special pieces
        // pass the check and keep their codes.
        if (code == TILE_TO_CHANGE_COLOR || !canAddItem(cell, code)) {
            const auto allowed = tileManager.getRandomTileColor([&](int color) { return canAddItem(cell, color); });
            code = allowed ? *allowed : tileManager.getRandomTileColor();
        }
        const auto tile = tileManager.createTile(cell, code);
        tile->setLockNum(plan.at(cell).lockNum);
        tile->init();
        _board.tileMatrix.setValue(cell, tile);

        // Counted from the final code, and needed by `createDownArrows` and `createTasks`.
        _dropDownCount += isDropDown(code) ? 1 : 0;
        _board.isDropDownOne |= code == TILE_DROPDOWN1;
        _board.isDropDownTwo |= code == TILE_DROPDOWN2;
    }
}

bool BaseLevelCreator::canAddItem(Cell cell, int tileNum) const {
    const auto isAlike = [&](Cell other) {
        const Tile* tile = _board.tileMatrix.getValue(other);
        return tile != nullptr && tile->tileNum == tileNum;
    };
    const auto endsLine = [&](Cell step) { return isAlike(cell + step) && isAlike(cell + step * 2); };
    // Only the cells above and to the left are checked, which is enough while the board is filled
    // row by row, since the others are still empty. With colour 4 at (3,0) and (3,1), a 4 at (3,2)
    // is refused.
    return !TilesInfo::isColor(tileNum) || !(endsLine(DirectionNames::UP) || endsLine(DirectionNames::LEFT));
}

void BaseLevelCreator::createTouchManager() {
    _board.touchManager = engine()->add<TouchManager>();
}

void BaseLevelCreator::createTileChanger() {
    _board.tileChanger = engine()->add<TileChanger>();
    // Both listeners hang on the touch manager, so `createTouchManager` must have run.
    _board.touchManager->newSelectedTileEvent.addListener(_board.tileChanger.get(), &TileChanger::onNewSelectedTile);
    _board.touchManager->unSelectedTileEvent.addListener(_board.tileChanger.get(), &TileChanger::onUnselctTile);
}

void BaseLevelCreator::createDownArrows() {
    const BackMatrix& cells = _board.backMatrix;
    // Walks the last row only, and not at all on a board that starts without drop-down items. A
    // hole in that row gets no arrow; elsewhere the arrow sits on the lower edge of the cell.
    for (Cell cell{cells.rowCount() - 1, 0}; _dropDownCount > 0 && cells.contains(cell); ++cell.j) {
        if (cells.getValue(cell) != nullptr) {
            engine()->add<DownArrow>(cellCenter(cell) + Point{0, blockSize() / 2.0});
        }
    }
}

void BaseLevelCreator::alignLayers() {
    _board.tileLayerWidth = _board.backMatrix.colCount() * blockSize();
    _board.tileLayerHeight = _board.backMatrix.rowCount() * blockSize();
    // The board is centred in the height left above the bottom ad and the safe zone, not in the
    // whole stage.
    const double freeHeight = Main::stageHeight - app().bottomAdHeight() - Main::safeZoneBottom;
    const Point corner{(Main::stageWidth - _board.tileLayerWidth) / 2, (freeHeight - _board.tileLayerHeight) / 2};
    // The three layers need the same corner, or tiles, effects and cell backs would drift apart.
    // On a stage 640 wide, nine columns of 60 take 540, so the corner's x is 50.
    layers()->tile->setPosition(corner);
    layers()->effect->setPosition(corner);
    layers()->backQuadBatch->setPosition(corner);
}

void BaseLevelCreator::createTasks(const std::vector<int>& colorTargets, int extraDropDownCount) {
    for (std::size_t k = 0; k < std::min(colorTargets.size(), TaskPanel::COLOR_TILES.size()); ++k) {
        addTask(TaskPanel::COLOR_TILES[k], TaskPanel::COLOR_TILES[k], colorTargets[k]);
    }
    addTask(TaskPanel::MATCH_BACK, TaskPanel::MATCH_BACK, _chocolateCount);

    _board.leftAdditionDropDownCount = extraDropDownCount;
    _board.maxDropDownOnStageCount = _dropDownCount;
    _board.dropDownOnStageCount = _dropDownCount;
    if (_dropDownCount > 0) {
        // Both kinds on the board give `dropDown3`, the second kind alone `dropDown2`, and the
        // first alone `dropDown1`. The goal includes the items still to come: 2 on the board and 3
        // extra make 5.
        const char* withSecondKind = _board.isDropDownOne ? "dropDown3" : "dropDown2";
        addTask(TaskPanel::DROPDOWN, _board.isDropDownTwo ? withSecondKind : "dropDown1",
                _dropDownCount + extraDropDownCount);
    }

    const auto& panels = _board.taskPanels;
    // Too many tasks only cause a warning; all panels are still laid out.
    if (panels.size() > MAX_TASKS) {
        trace(fmt::format("WARNING! Too many tasks at level {}", appData().levelNum));
    }
    const double spacing = adaptSize(TASK_SPACING);
    // Centres the row of panels, then shifts it. With unscaled sizes on a stage 640 wide, three
    // panels start at 30 + (640 - 360) / 2 = 170 and follow at 350 and 530. The size is cast
    // before 1 is subtracted, as an unsigned zero would wrap around.
    double x = adaptSize(TASK_SHIFT) + (Main::stageWidth - (static_cast<double>(panels.size()) - 1) * spacing) / 2;
    for (const auto& panel : panels) {
        panel->content->setX(std::exchange(x, x + spacing));
    }
}

void BaseLevelCreator::addTask(std::string_view name, std::string_view imageStr, int goalValue) {
    // A goal of zero means the level lacks this task, so callers can pass every target without
    // checking it.
    if (goalValue > 0) {
        _board.taskPanels.push_back(make<TaskPanel>(std::string(name), Point{}, std::string(imageStr), goalValue));
    }
}

} // namespace pelmora
