#pragma once

#include "bot/BoardTouches.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/tiles/Tile.h"
#include "support/GameTest.h"

namespace pelmora {

/// A level on the real level screen.
class BoardTest : public GameTest {
protected:
    using Rows = std::vector<std::vector<int>>;

    /// Far from every tutorial.
    static constexpr int FREE_LEVEL = 100;

    /// Twenty moves, six colours, and a goal of the seventh that no play can meet.
    static LevelData levelOf(Rows cellCodes);
    static Rows filled(int rowCount, int colCount, int cellCode = 1);

    void open(const LevelData& level);
    void openBuiltIn(int levelNum);

    /// Opens a level and gives its colour tiles the colours 4 to 6 in diagonal stripes, which hold neither a match nor
    /// a move.
    void openStriped(const LevelData& level);

    static void paint(const std::vector<Cell>& cells, int color);

    static Tile* tileAt(Cell cell) { return loc()->tileMatrix.getValue(cell); }
    static int codeAt(Cell cell) { return tileAt(cell) != nullptr ? tileAt(cell)->tileNum : 0; }
    static Rows codes();
    static int chocolateAt(Cell cell);
    static int left() { return loc()->levelProgress->index(); }
    static int collected(std::string_view goal);

    void tapAt(Cell cell) { tapCell(host(), cell); }
    void swipe(Cell from, Cell to) { swipeCells(host(), from, to); }

    /// Swipes, or taps twice where both cells are the same, and runs until that move's wave has ended.
    void playWave(Cell from, Cell to);

    /// Hits a cell as a blast would.
    static void hit(Cell cell);

    /// Runs until the board waits for the player, or the level is won.
    void settle();

    /// Counts the dispatches of an event.
    template <class Event>
    static std::shared_ptr<int> counted(Event& event) {
        auto count = std::make_shared<int>(0);
        event.addListener([count] { ++*count; });
        return count;
    }

private:
    bool _hasBooted = false;
};

} // namespace pelmora
