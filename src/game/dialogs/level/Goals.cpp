/*
 * Derives a level's goals from its record and draws them as small views, either before play or
 * after a defeat. `goalsOf` reads colour targets and counts cell codes in the tile matrix, leaving
 * out goals with a count of zero. Both views share `drawGoal` for the picture and differ in what
 * they put below it, while `layOutGoals` places finished views of either kind.
 */
#include "game/dialogs/level/Goals.h"

#include "game/app/LevelData.h"
#include "game/board/hud/TaskPanel.h"
#include "game/dialogs/DialogTools.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora {

namespace {

constexpr int GOALS_IN_FIRST_ROW = 3;
constexpr double GOAL_STEP = 264;
constexpr double ROW_STEP = 212;
constexpr Point COUNT_TOP{0, 138};
constexpr double COUNT_SIZE = 56;

int countCells(const LevelData& level, std::initializer_list<int> codes) {
    int count = 0;
    for (const auto& row : level.tileMatrix) {
        for (const int code : codes) {
            count += static_cast<int>(std::ranges::count(row, code));
        }
    }
    return count;
}

/// Hangs below the origin.
void drawGoal(Sprite& parent, const std::string& imageStr) {
    // These two share the picture of `dropDown1`, drawn a little smaller: 128 instead of 136.
    const bool isOtherDropDown = imageStr == "dropDown2" || imageStr == "dropDown3";
    const bool isSmall = isOtherDropDown || imageStr == TaskPanel::MATCH_BACK;
    addIcon(parent, isOtherDropDown ? "dropDown1" : imageStr, {0, 68}, isSmall ? 128 : 136);
}

} // namespace

std::vector<Goal> goalsOf(const LevelData& level) {
    std::vector<Goal> goals;
    const auto add = [&goals](std::string_view imageStr, int count) {
        if (count > 0) {
            goals.push_back({std::string(imageStr), count});
        }
    };
    // Target and tile are paired by index, and the shorter list sets the limit, so neither is read
    // past its end.
    for (std::size_t i = 0; i < std::min(level.colorTargets.size(), TaskPanel::COLOR_TILES.size()); ++i) {
        add(TaskPanel::COLOR_TILES[i], level.colorTargets[i]);
    }
    add(TaskPanel::MATCH_BACK, countCells(level, {2, 3, 4, 5, 7, 8, 32, 33, 34}));

    // Further items only follow those that the board starts with.
    if (const int itemsOnBoard = countCells(level, {15, 16}); itemsOnBoard > 0) {
        // Two items on the board and a `dropDown` of 3 make a goal of 5. With none on the board,
        // `dropDown` is ignored.
        add(TaskPanel::DROPDOWN, itemsOnBoard + level.dropDown);
    }
    return goals;
}

void layOutGoals(const std::vector<std::shared_ptr<View>>& tasks, Sprite& panel, double centreX, double top) {
    const int count = static_cast<int>(tasks.size());
    const int firstRowCount = std::min(count, GOALS_IN_FIRST_ROW);
    // A single row moves down by half a row step, 106, so that it sits midway between the places
    // of two rows.
    const double firstRowY = count > GOALS_IN_FIRST_ROW ? top : top + ROW_STEP / 2;
    for (int i = 0; i < count; ++i) {
        const bool isInFirstRow = i < firstRowCount;
        const int column = isInFirstRow ? i : i - firstRowCount;
        const int columns = isInFirstRow ? firstRowCount : count - firstRowCount;
        // A crowded second row moves together to stay on the panel.
        const double step = GOAL_STEP * GOALS_IN_FIRST_ROW / std::max(columns + (columns > 3 ? 0.4 : 0), 3.0);
        // Columns spread evenly around the centre. Around 459, three columns with a step of 264
        // land at 195, 459 and 723. A second row of four has a step of 792 / 4.4 = 180 and lands
        // at 189, 369, 549 and 729.
        const Point place{centreX + step * (column - (columns - 1) / 2.0), firstRowY + (isInFirstRow ? 0 : ROW_STEP)};
        panel.addChild(tasks[i]->content)->setPosition(adaptSize(place));
    }
}

void PrePlayTask::build() {
    createContent();
    drawGoal(*content, _goal.imageStr);
    addTextBelow(*content, fmt::format("0/{}", _goal.goalValue), COUNT_TOP, {.size = COUNT_SIZE});
}

void DefeatTask::build() {
    constexpr Color RED = 0xFF0000;
    createContent();
    drawGoal(*content, _goal.imageStr);
    if (_grabbedValue == _goal.goalValue) {
        // Half the text size is added to the top of the count, 138 + 28 = 166, so the tick is
        // centred where the line of text would be.
        addIcon(*content, "task_done_icon", COUNT_TOP + Point{0, COUNT_SIZE / 2}, 76);
    } else {
        addTextBelow(*content, fmt::format("{}/{}", _grabbedValue, _goal.goalValue), COUNT_TOP,
                     {.size = COUNT_SIZE, .color = RED, .maxWidth = 160});
    }
}

} // namespace pelmora
