#pragma once

#include "game/app/LevelData.h"
#include "game/board/Cell.h"
#include "game/board/TileCodes.h"

#include <algorithm>
#include <array>

namespace pelmora {

constexpr int LEVEL_TOTAL = 2400;
constexpr int LAST_TUTORIAL_LEVEL = 11;
constexpr int GIFT_TUTORIAL_LEVEL = 25;
constexpr int LAST_HAND_MADE_LEVEL = 30;
constexpr int QUARTER_MINUTE = 15;

/// The cells that a tile can fall from, as steps.
constexpr std::array<Cell, 3> STEPS_ABOVE{{{-1, -1}, {-1, 0}, {-1, 1}}};

/// What a level asks for.
struct GoalKinds {
    bool colors = false;
    bool chocolate = false;
    bool gifts = false;

    friend bool operator==(GoalKinds, GoalKinds) = default;
};

/// Answers questions about the rows of a level, which must outlive it.
class Layout {
public:
    explicit Layout(const LevelData& level) : _level(level) {}

    [[nodiscard]] int rowCount() const { return static_cast<int>(_level.tileMatrix.size()); }
    [[nodiscard]] int colCount() const { return rowCount() > 0 ? static_cast<int>(_level.tileMatrix[0].size()) : 0; }
    [[nodiscard]] CellRange cells() const { return {rowCount(), colCount()}; }

    /// Everything outside the rows is a hole.
    [[nodiscard]] int codeAt(Cell cell) const;
    [[nodiscard]] CellContent at(Cell cell) const { return decodeCell(codeAt(cell)); }

    template <class Test>
    [[nodiscard]] int count(Test test) const {
        int found = 0;
        for (const Cell cell : cells()) {
            found += test(at(cell)) ? 1 : 0;
        }
        return found;
    }

    [[nodiscard]] int colorGoalCount() const;
    [[nodiscard]] GoalKinds goalKinds() const;
    /// The colours that can fall.
    [[nodiscard]] std::vector<int> colors() const;
    [[nodiscard]] bool hasOutlineOf(const Layout& other) const;
    /// Whether every column runs unbroken from its first cell to the last row.
    [[nodiscard]] bool drains() const;

private:
    const LevelData& _level;
};

} // namespace pelmora
