/*
 * Answers what a scripted level prescribes for a given turn: starting colours, tip, taught move
 * and the limits on the player. Most answers come from one table of lessons searched by level and
 * turn, and a turn without a lesson is free. The colours stand in a separate table whose layouts
 * fit the taught moves, so the two have to be changed together.
 */
#include "game/board/tutorial/TutorialScript.h"

#include <algorithm>
#include <map>

namespace pelmora::TutorialScript {

namespace {

// One row of the script. A `hint` of two cells is a swap, one cell is a booster, and an empty one
// teaches no move.
struct Lesson {
    int level;
    int turn;
    std::optional<int> tip;
    std::vector<Cell> hint = {};
    /// Only the hinted swap is accepted.
    bool isLocked = false;
};

// Returns a pointer into a table that lives as long as the program, or null for a free turn.
// Should a level and turn be listed twice, the first row would win.
const Lesson* lessonAt(int level, int turn) {
    static const std::vector<Lesson> LESSONS{
        {1, 0, 1, {{2, 2}, {2, 3}}},
        {1, 1, 2, {{2, 3}, {3, 3}}},
        {1, 2, 3, {{4, 2}, {5, 2}}},
        {2, 0, 4},
        {3, 0, 5, {{3, 3}, {4, 3}}, true},
        {3, 1, 6, {{4, 3}}},
        {4, 0, 7, {{2, 3}, {3, 3}}, true},
        {4, 1, 8, {{5, 3}}},
        {5, 0, 9},
        {6, 0, 10, {{3, 4}, {4, 4}}, true},
        {6, 1, 11, {{6, 4}, {5, 4}}, true},
        {7, 0, 12, {{3, 4}, {4, 4}}},
        {8, 0, 13, {{3, 5}, {4, 5}}},
        {9, 0, 16, {{3, 4}, {4, 4}}},
        {10, 0, 14},
        {11, 0, 17, {{3, 4}, {4, 4}}},
        {25, 0, 18},
    };
    const auto found = std::ranges::find_if(
        LESSONS, [=](const Lesson& lesson) { return lesson.level == level && lesson.turn == turn; });
    return found == LESSONS.end() ? nullptr : &*found;
}

} // namespace

// The rows count from the top index 0 and match the cells of the lessons. On level 1 the first
// lesson swaps {2, 2}, a 4, with {2, 3}, a 3. The 4 then stands above the 4s at {3, 3} and {4, 3},
// which makes three in column 3. Changing one of these numbers can spoil the taught match.
const std::vector<std::vector<int>>* fixedColors(int level) {
    static const std::map<int, std::vector<std::vector<int>>> COLORS{
        {1,
         {{3, 1, 5, 3, 2, 3},
          {2, 5, 2, 5, 5, 4},
          {1, 5, 4, 3, 5, 1},
          {2, 4, 2, 4, 2, 1},
          {1, 1, 3, 4, 4, 5},
          {2, 2, 1, 1, 3, 5}}},
        {2,
         {{5, 3, 2, 1, 1, 5},
          {5, 1, 4, 3, 1, 3},
          {2, 3, 1, 2, 4, 3},
          {1, 5, 1, 4, 5, 1},
          {4, 5, 2, 5, 2, 5},
          {1, 2, 1, 2, 1, 1},
          {2, 5, 4, 5, 3, 2}}},
        {3,
         {{3, 2, 1, 1, 5, 4, 4},
          {1, 4, 3, 1, 3, 4, 4},
          {3, 1, 2, 4, 3, 2, 2},
          {5, 1, 4, 5, 1, 3, 1},
          {5, 2, 5, 2, 5, 5, 2},
          {2, 1, 2, 1, 1, 2, 5},
          {2, 1, 3, 5, 4, 3, 2}}},
        {4,
         {{5, 1, 0, 5, 2, 4, 5},
          {1, 4, 1, 2, 1, 5, 1},
          {4, 2, 6, 4, 2, 2, 5},
          {1, 3, 4, 1, 4, 1, 2},
          {2, 5, 2, 4, 5, 2, 1},
          {3, 2, 5, 4, 3, 5, 4},
          {3, 2, 3, 5, 1, 2, 1},
          {4, 1, 1, 2, 5, 3, 2}}},
        {6,
         {{5, 3, 2, 1, 1, 3, 1, 4, 5},
          {2, 3, 4, 2, 3, 4, 2, 2, 1},
          {2, 1, 5, 5, 2, 3, 4, 1, 2},
          {3, 4, 2, 3, 4, 2, 1, 1, 2},
          {1, 2, 4, 4, 1, 4, 5, 2, 3},
          {3, 5, 4, 5, 4, 1, 3, 4, 1},
          {2, 2, 1, 3, 4, 2, 4, 2, 5},
          {5, 5, 3, 1, 2, 5, 1, 5, 3},
          {1, 2, 1, 4, 4, 1, 1, 3, 3}}},
        {8,
         {{5, 3, 2, 1, 1, 3, 1, 4, 5},
          {2, 3, 4, 2, 3, 4, 2, 2, 1},
          {2, 1, 5, 5, 1, 3, 4, 1, 2},
          {3, 4, 2, 3, 2, 4, 1, 1, 2},
          {1, 2, 1, 3, 4, 2, 4, 2, 3},
          {3, 5, 4, 5, 2, 1, 3, 4, 1},
          {2, 2, 1, 3, 4, 2, 4, 2, 5},
          {5, 5, 3, 1, 2, 5, 1, 5, 3},
          {1, 2, 1, 4, 4, 1, 1, 3, 3}}},
    };
    const auto found = COLORS.find(level);
    // A level with a lesson need not have colours: 5 and 7 are in the script but not here, and
    // give null.
    return found == COLORS.end() ? nullptr : &found->second;
}

std::optional<int> tipAt(int level, int turn) {
    const Lesson* lesson = lessonAt(level, turn);
    return lesson != nullptr ? lesson->tip : std::nullopt;
}

// Returns a reference, so a free turn needs an empty list that outlives the call. `NONE` is shared
// by all such turns.
const std::vector<Cell>& hintAt(int level, int turn) {
    static const std::vector<Cell> NONE;
    const Lesson* lesson = lessonAt(level, turn);
    return lesson != nullptr ? lesson->hint : NONE;
}

// Restricts the player only when a lesson exists and is locked. On level 3, turn 0 accepts just
// {3, 3} and {4, 3}; turn 1 hints at {4, 3} but is not locked, so every cell is allowed.
bool allowsCell(int level, int turn, Cell cell) {
    const Lesson* lesson = lessonAt(level, turn);
    return lesson == nullptr || !lesson->isLocked || std::ranges::find(lesson->hint, cell) != lesson->hint.end();
}

// Refuses only on the opening turn of level 5; from turn 1 on that level is like the others.
bool allowsDoubleTap(int level, int turn) {
    return level != 5 || turn != 0;
}

// These are the levels whose lesson for turn 0 has no hint. The list is kept by hand and does not
// follow the table.
bool startsWithoutHints(int level) {
    return level == 2 || level == 5 || level == 10 || level == 25;
}

} // namespace pelmora::TutorialScript
