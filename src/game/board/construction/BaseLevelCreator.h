#pragma once

#include "game/board/BoardMatrix.h"
#include "game/board/TileCodes.h"

namespace pelmora {

class GameLocation;
struct LevelData;

/// What a board is to hold at the start.
using BoardPlan = Grid<CellContent>;

/// The record of the level to play: by its number or, among the developer's levels, by its id.
const LevelData& currentLevelRecord();

/// The steps that building a board from the levels file shares with building it from the level editor's data.
class BaseLevelCreator {
public:
    static BoardPlan planOf(const std::vector<std::vector<int>>& cellCodes);

protected:
    BaseLevelCreator();

    /// The tile manager, the action handler and the head-up display.
    void createManagers();
    void createSounds();
    void createCells(const BoardPlan& plan);

    /// Draws the colours that are left to chance, and draws again where a colour would complete a line.
    void createTiles(const BoardPlan& plan);

    void createTouchManager();
    void createTileChanger();
    void createDownArrows();
    void alignLayers();
    void createTasks(const std::vector<int>& colorTargets, int extraDropDownCount);

    GameLocation& _board;

private:
    [[nodiscard]] bool canAddItem(Cell cell, int tileNum) const;
    void addTask(std::string_view name, std::string_view imageStr, int goalValue);

    int _chocolateCount = 0;
    int _dropDownCount = 0;
};

} // namespace pelmora
