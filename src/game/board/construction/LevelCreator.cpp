/*
 * Drafts the current level as a plan of cells, edits that plan, and then creates the tiles from
 * it. Fixed tutorial colours go in before the chosen boosters, and both replace random tiles
 * alone, so a booster cannot take a cell whose colour the tutorial has set. The managers exist
 * before the plan is made, and hints, sounds, tasks and the first tip come after the tiles. The
 * steps share `_board`, and the boosters also draw on the player's stock in the app data.
 */
#include "game/board/construction/LevelCreator.h"

#include "base/Diagnostics.h"
#include "framework/util/MathUtils.h"
#include "game/app/AppData.h"
#include "game/app/GamePlayConfig.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/construction/BoardFrame.h"
#include "game/board/turn/TileManager.h"
#include "game/board/tutorial/TipManager.h"
#include "game/board/tutorial/TutorialScript.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

// Works on a copy of the content and writes it back, so the rest of the cell, such as its lock,
// stays as it was.
void setTileNum(BoardPlan& plan, Cell cell, int tileNum) {
    CellContent content = plan.at(cell);
    content.tileNum = tileNum;
    plan.setValue(cell, content);
}

/// Sends an error to the error report without giving up the level.
void report(const std::string& message) {
    guarded([&] { throw std::runtime_error(message); });
}

} // namespace

void LevelCreator::createLevel() {
    const LevelData& level = currentLevelRecord();
    // A count outside 1 to `COLOR_COUNT`, such as 0, falls back to the full set of colours.
    const bool isCountUsable = level.colorCount >= 1 && level.colorCount <= GamePlayConfig::COLOR_COUNT;
    _board.colorCount = isCountUsable ? level.colorCount : GamePlayConfig::COLOR_COUNT;
    _board.colorItems = level.colorItems.value_or(std::vector<int>());
    std::erase_if(_board.colorItems, std::not_fn(&TilesInfo::isColor));
    createManagers();

    BoardPlan plan = planOf(level.tileMatrix);
    createCells(plan);
    createFrames(_board.backMatrix, *_board.layers->backQuadBatch);
    applyFixedColors(plan);
    placePreboosters(plan);
    createTiles(plan);

    createTouchManager();
    createTileChanger();
    // A tutorial level may withhold the hints, but only in a playable level; otherwise the manager
    // is made regardless of the script.
    if (!TutorialScript::startsWithoutHints(_board.scriptLevel) || !appData().arePlayableLevel) {
        _board.createHintManager();
    }
    createSounds();
    createDownArrows();
    _board.tileManager->init();
    alignLayers();
    createTasks(level.colorTargets, level.dropDown);
    showFirstTip();
}

void LevelCreator::applyFixedColors(BoardPlan& plan) const {
    const auto* rows = TutorialScript::fixedColors(_board.scriptLevel);
    if (rows == nullptr) {
        return;
    }
    // The first row sets the width, so the table needs at least one row and no row may be shorter
    // than the first.
    for (const Cell cell : CellRange(static_cast<int>(rows->size()), static_cast<int>(rows->front().size()))) {
        if (plan.at(cell).tileNum == TilesInfo::TILE_TO_CHANGE_COLOR) {
            setTileNum(plan, cell, (*rows)[cell.i][cell.j]);
        }
    }
}

void LevelCreator::placePreboosters(BoardPlan& plan) {
    AppData& data = appData();
    // Both wishes are cleared before anything can return, so a choice holds for one level even if
    // no booster finds room.
    const bool wantsBomb = std::exchange(data.isPrebooster1Chosen, false);
    const bool wantsColorBomb = std::exchange(data.isPrebooster2Chosen, false);
    if (!wantsBomb && !wantsColorBomb) {
        return;
    }
    std::vector<Cell> candidates;
    for (const Cell cell : plan.cells()) {
        if (plan.at(cell).tileNum == TilesInfo::TILE_TO_CHANGE_COLOR && plan.at(cell).lockNum == 0) {
            candidates.push_back(cell);
        }
    }
    // Two cells are required even for a single booster. With both chosen, the first takes one cell
    // and still leaves one for the second.
    if (candidates.size() < 2) {
        report(
            fmt::format("m:{}LEVEL DOES NOT CONTAIN >1 RANDOM TILES, NO PREBOOSTERS, CONTACT TESTERS", data.levelNum));
        return;
    }

    const auto place = [&](int tileNum, int& stock, int& used) {
        --stock;
        used = 1;
        data.write();
        const auto chosen = candidates.begin() + MathUtils::getRandomInt(0, static_cast<int>(candidates.size()) - 1);
        setTileNum(plan, *chosen, tileNum);
        // Without this the second booster could land on the first and replace it.
        candidates.erase(chosen);
    };
    if (wantsBomb) {
        place(TilesInfo::TILE_BOMB, data.prebooster1Count, _board.prebooster1Used);
    }
    if (wantsColorBomb) {
        place(TilesInfo::TILE_COLOR, data.prebooster2Count, _board.prebooster2Used);
    }
}

void LevelCreator::showFirstTip() {
    if (appData().arePlayableLevel && TutorialScript::tipAt(_board.scriptLevel, 0)) {
        _board.tipManager = make<TipManager>();
        _board.tipManager->showTipOfTurn();
    }
}

} // namespace pelmora
