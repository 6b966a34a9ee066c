/*
 * Puts a chosen level on the real level screen, plays on it through touches and reads the board
 * back as plain numbers. A test opens a level, may repaint tiles, plays a wave and then checks
 * codes, goals or score. Opening boots the game just once per test, so one test can open several
 * levels in turn.
 */
#include "game/board/BoardTest.h"

#include "game/board/hud/TaskPanel.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/turn/TileManager.h"
#include "game/screens/LevelScreen.h"

namespace pelmora {

LevelData BoardTest::levelOf(Rows cellCodes) {
    LevelData level;
    level.num = FREE_LEVEL;
    level.colorCount = 6;
    level.moves = 20;
    level.score = 1000;
    level.tileMatrix = std::move(cellCodes);
    level.colorTargets = {0, 0, 0, 0, 0, 0, 1};
    return level;
}

BoardTest::Rows BoardTest::filled(int rowCount, int colCount, int cellCode) {
    return Rows(rowCount, std::vector(colCount, cellCode));
}

void BoardTest::openBuiltIn(int levelNum) {
    if (!std::exchange(_hasBooted, true)) {
        boot();
    }
    appData().levelNum = levelNum;
    app().changeScreen(make<LevelScreen>(), false);
    // A board without a move may still be shuffling after two seconds, and that counts as open
    // too.
    ASSERT_TRUE(host().runUntil([] { return loc() != nullptr && isBoardAtRest(); }, 2) || loc()->isShufflingProcess);
}

void BoardTest::open(const LevelData& level) {
    if (!std::exchange(_hasBooted, true)) {
        boot();
    }
    auto& levels = appData().playableLevelsData;
    // Drops an earlier level of the same number, so that a lookup by number can find only the new
    // one.
    std::erase_if(levels, [&](const LevelData& other) { return other.num == level.num; });
    levels.push_back(level);
    openBuiltIn(level.num);
}

void BoardTest::openStriped(const LevelData& level) {
    open(level);
    settle();
    for (const Cell cell : loc()->tileMatrix.cells()) {
        if (TilesInfo::isColor(codeAt(cell))) {
            // Cells (0, 0), (0, 1) and (0, 2) get 4, 5 and 6, and (1, 0) gets 5 again, so direct
            // neighbours differ.
            paint({cell}, 4 + (cell.i + cell.j) % 3);
        }
    }
}

void BoardTest::paint(const std::vector<Cell>& cells, int color) {
    for (const Cell cell : cells) {
        tileAt(cell)->tileNum = color;
        tileAt(cell)->refreshColor();
    }
}

BoardTest::Rows BoardTest::codes() {
    Rows rows(loc()->tileMatrix.rowCount());
    for (const Cell cell : loc()->tileMatrix.cells()) {
        rows[cell.i].push_back(codeAt(cell));
    }
    return rows;
}

int BoardTest::chocolateAt(Cell cell) {
    return loc()->backMatrix.getValue(cell)->matchNum;
}

int BoardTest::collected(std::string_view goal) {
    for (const auto& panel : loc()->taskPanels) {
        if (panel->name == goal) {
            return panel->grabbedValue();
        }
    }
    // A misspelt goal ends the test here instead of passing for a goal with nothing collected.
    throw std::out_of_range(fmt::format("the level has no goal {}", goal));
}

void BoardTest::playWave(Cell from, Cell to) {
    // Read before the touch, so that the wait below sees this very wave end.
    const int turn = loc()->matchTurnCount;
    if (from == to) {
        tapAt(from);
        tapAt(from);
    } else {
        swipe(from, to);
    }
    ASSERT_TRUE(host().runUntil([=] { return loc()->matchTurnCount > turn; }, 10));
}

void BoardTest::hit(Cell cell) {
    loc()->tileManager->removeTile(tileAt(cell));
}

void BoardTest::settle() {
    ASSERT_TRUE(host().runUntil([] { return isBoardAtRest() || loc()->isCompleted; }));
}

} // namespace pelmora
