#pragma once

#include "game/screens/Screen.h"
#include "game/screens/ScreenNames.h"

#include <optional>

namespace pelmora {

class GamePlayConfig;
class LevelCell;
class PrivateLevelPanel;

/// The levels on the developer level server, a page at a time. It reopens on the page where it was left.
class Levels : public Screen {
public:
    static constexpr int COL_COUNT = 3;
    static constexpr int ROW_COUNT = 4;
    static constexpr int LEVELS_ON_STAGE = COL_COUNT * ROW_COUNT;
    /// Later pages are reached with the arrow.
    static constexpr int MAX_PAGE_BUTTONS = 60;

    Levels() : Screen(ScreenNames::LEVELS_LIST) {}

    void add() override;
    void destroy() override;

private:
    /// Pages count from 1.
    static int currentPage();
    void showPage(int page);
    void onLevelsLoaded(GamePlayConfig* sender, const std::optional<std::string>& count);

    void createButtons(int pageCount);
    std::shared_ptr<TouchButton> createArrow(int direction);
    /// Gives the top of their block, in design pixels.
    double createPageButtons(int count);
    /// On a short screen the last row would lie under the page buttons and the banner.
    void fitCellsAbove(double bottom);
    void createCells();
    void destroyCells();

    void onSelect(LevelCell* cell);
    void onRemove(LevelCell* cell);
    void reopen();

    std::shared_ptr<Sprite> _cellLayer;
    std::vector<std::shared_ptr<LevelCell>> _levelCells;
    std::shared_ptr<LevelCell> _selectedLevelCell;

    // Null until the first answer.
    std::shared_ptr<TouchButton> _backArrow;
    std::shared_ptr<TouchButton> _forwardArrow;
    std::shared_ptr<PrivateLevelPanel> _privatePanel;
};

} // namespace pelmora
