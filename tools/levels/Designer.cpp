/*
 * Composes candidate levels by drawing at random and throwing away what does not fit. The
 * constructor plans goals and clocks for the whole run of levels. `draft` then lets a `Sketch`
 * fill an empty level until one meets its plan, breaks no rule, and repeats neither a nearby
 * outline nor an earlier board. All draws come from one shared generator, so adding, removing or
 * reordering a draw changes the levels that follow for the same seed.
 */
#include "levels/Designer.h"

#include "base/Text.h"
#include "levels/Rules.h"
#include "levels/Stencils.h"

#include <cmath>
#include <span>

namespace pelmora {

namespace {

using namespace BackTilesInfo;
using namespace TilesInfo;

/// No shape comes twice within so many levels.
constexpr int SHAPE_GAP = 8;
// The usual distance between timed levels; the constructor shifts each by up to 3, which gives 7
// to 13.
constexpr int TIMED_EVERY = 10;
/// By this level, boards have become as intricate as they get.
constexpr double FULLY_GROWN_LEVEL = 700;
constexpr int MOTIF_SIDE = 9;
constexpr int FEWEST_CHOCOLATE_CELLS = 10;
constexpr int FEWEST_OBSTACLES = 4;
// A share of the board's cells: 68 cells allow at most 17 obstacles.
constexpr double MOST_OBSTACLES = 0.25;
constexpr int TARGET_STEP = 5;

/// Tiles of a wanted colour that a move collects on a board of `USUAL_CELLS`, by the number of colours.
constexpr std::array<double, 8> HARVEST{0, 0, 0, 9, 3.8, 1.9, 1.15, 0.8};
// Harvests are scaled by the cell count over this, so a board half as large is expected to yield
// half as much.
constexpr double USUAL_CELLS = 68;

/// As often as they are listed: colours, chocolate, gifts.
constexpr std::array<GoalKinds, 14> GOAL_MIX{{{true, false, false},
                                              {true, false, false},
                                              {true, false, false},
                                              {false, true, false},
                                              {false, true, false},
                                              {false, true, false},
                                              {false, true, false},
                                              {true, true, false},
                                              {true, true, false},
                                              {true, true, false},
                                              {false, false, true},
                                              {true, false, true},
                                              {false, true, true},
                                              {true, true, true}}};

// Both ends can come up, provided that `next` stays below 1. For 1 to 3, a draw of 0.5 gives 1 + 1
// = 2.
int between(Random& random, int lowest, int highest) {
    return lowest + static_cast<int>(random.next() * (highest - lowest + 1));
}

const auto& pick(Random& random, const auto& choices) {
    return choices[between(random, 0, static_cast<int>(choices.size()) - 1)];
}

/// One attempt at one level. Whatever it adds to the shape is mirrored left to right.
class Sketch {
public:
    // The layout refers to the level itself, so it sees each cell as soon as `set` changes it.
    // Growth reads `level.num`, which must be set by now: level 350 gives 0.5, and from 700 on it
    // stays at 1.
    Sketch(LevelData& level, Random& random)
        : _level(level), _layout(level), _random(random), _growth(std::min(1.0, level.num / FULLY_GROWN_LEVEL)) {}

    /// False when the parts that were drawn do not go together.
    bool compose(GoalKinds goals) {
        // The order matters. Chocolate goes down before obstacles, which look for it underneath;
        // gifts and boosters take only cells still plain; caves need the finished obstacles as
        // roofs.
        cutShape();
        if ((goals.gifts && !_layout.drains()) || (goals.chocolate && !pourChocolate())) {
            return false;
        }
        if (chance(0.6 + 0.25 * _growth) && !placeObstacles(goals.chocolate && chance(0.5))) {
            return false;
        }
        if (goals.gifts) {
            placeGifts();
        }
        if (chance(0.4)) {
            placeBoosters();
        }
        if (chance(0.7)) {
            hollowCaves();
        }
        chooseColors(goals);
        // Catches goals that got lost on the way, such as gifts for which no free pair of cells
        // was found.
        return _layout.goalKinds() == goals;
    }

private:
    bool chance(double odds) { return _random.next() < odds; }
    void set(Cell cell, int code) { _level.tileMatrix[cell.i][cell.j] = code; }
    [[nodiscard]] Cell mirrorOf(Cell cell) const { return {cell.i, _layout.colCount() - 1 - cell.j}; }

    [[nodiscard]] int cellCount() const {
        return _layout.count([](CellContent cell) { return cell.exists; });
    }

    void cutShape() {
        // Rows are appended, so the level must come in without any.
        for (const std::string& drawn : split(pick(_random, SHAPES).rows, " ")) {
            std::vector<int>& row = _level.tileMatrix.emplace_back();
            for (const char mark : drawn) {
                row.push_back(mark == '.' ? HOLE_TILE : TILE_RND_COLOR);
            }
        }
    }

    /// Calls `paint(cell, isAccent)` for the cells under one of the motifs, and counts them.
    int stamp(const std::vector<Stencil>& motifs, auto paint) {
        // Motifs are centred on the board, and only their right half is read, by distance from the
        // middle, which makes the result symmetrical. On 9 columns, column 0 reads motif column 4
        // + 4 = 8, as does column 8. On 8 columns, both middle ones read column 4.
        const std::vector<std::string> rows = split(pick(_random, motifs).rows, " ");
        // The random 0 or 1 matters only for an even number of rows: 8 rows start at motif row 0
        // or 1, but 7 rows at 1 either way. More than 9 rows would read past the motif.
        const int top = (MOTIF_SIDE - _layout.rowCount() + between(_random, 0, 1)) / 2;
        int painted = 0;
        for (const Cell cell : _layout.cells()) {
            const int fromMiddle = std::abs(cell.j - mirrorOf(cell).j) / 2;
            const char mark = rows[top + cell.i][MOTIF_SIDE / 2 + fromMiddle];
            if (mark != '.' && _layout.at(cell).exists) {
                paint(cell, mark == '2');
                ++painted;
            }
        }
        return painted;
    }

    bool pourChocolate() {
        const int body = chance(0.25 * _growth) ? CHOCO_TWO : CHOCO_ONE;
        // A double body forces a double accent, so the accent is at least as thick as the body.
        const int accent = body == CHOCO_TWO || chance(0.6 + 0.3 * _growth) ? CHOCO_TWO : CHOCO_ONE;
        return stamp(CHOCOLATE_MOTIFS, [&](Cell cell, bool isAccent) { set(cell, isAccent ? accent : body); }) >=
               FEWEST_CHOCOLATE_CELLS;
    }

    bool placeObstacles(bool areLocks) {
        // These are steps added to the first code of a kind, which relies on consecutive codes.
        // Rocks reach up to 2 steps; locks have a body of 0 and so reach at most 1.
        const int body = !areLocks && chance(0.15 + 0.3 * _growth) ? 1 : 0;
        const int accent = body + (chance(0.4 + 0.4 * _growth) ? 1 : 0);
        const int placed = stamp(OBSTACLE_MOTIFS, [&](Cell cell, bool isAccent) {
            // Rock over chocolate has codes of its own; the plain ones would wipe out the
            // chocolate and with it the goal.
            const int rock = _layout.at(cell).chocolate > 0 ? CHOCO_ROCK1 : TILE_ROCK1;
            set(cell, (areLocks ? LOCK_ONE : rock) + (isAccent ? accent : body));
        });
        return placed >= FEWEST_OBSTACLES && placed <= MOST_OBSTACLES * cellCount();
    }

    /// A cell that nothing can fall into yet starts empty, and fills when its roof is broken.
    void hollowCaves() {
        for (const Cell cell : _layout.cells()) {
            int roof = 0;
            int sources = 0;
            for (const Cell step : STEPS_ABOVE) {
                const CellContent above = _layout.at(cell + step);
                if (above.exists) {
                    // An emptied cell counts as roof for the cells below it, so a cave can spread
                    // downwards.
                    ++(isRock(above.tileNum) || above.lockNum > 0 || above.tileNum == TILE_EMPTY ? roof : sources);
                }
            }
            const int code = _layout.codeAt(cell);
            // Without a roof, as in the top row, the cell stays filled. The range of codes spares
            // gifts, boosters, rocks and locks, and adding the chocolate to the code keeps it
            // under the empty cell.
            if (roof > 0 && sources == 0 && code >= TILE_RND_COLOR && code <= CHOCO_TWO) {
                set(cell, EMPTY_TILE + _layout.at(cell).chocolate);
            }
        }
    }

    bool placePair(Cell cell, int code) {
        // Both cells must be plain, or neither is touched. In the middle column a cell is its own
        // mirror, so the pair is a single tile.
        const bool isFree = _layout.codeAt(cell) == TILE_RND_COLOR && _layout.codeAt(mirrorOf(cell)) == TILE_RND_COLOR;
        if (isFree) {
            set(cell, code);
            set(mirrorOf(cell), code);
        }
        return isFree;
    }

    void placeGifts() {
        const int code = chance(0.5) ? TILE_DROPDOWN1 : TILE_DROPDOWN2;
        for (int pairs = chance(0.4) ? 2 : 1; pairs > 0; --pairs) {
            // Few matches run along the edge, so a gift there is a chore.
            Cell cell{0, between(_random, 1, _layout.colCount() / 2)};
            // Tries rows 0 to 3 of the column and gives the pair up if none is free. A second pair
            // in the same column lands below the first.
            while (cell.i < MOTIF_SIDE / 2 && !placePair(cell, code)) {
                ++cell.i;
            }
        }
        _level.dropDown = chance(0.5) ? between(_random, 1, 3) : 0;
    }

    void placeBoosters() {
        constexpr std::array BOOSTERS{TILE_BOMB, TILE_BOMB, TILE_CROSS, TILE_CROSS, TILE_COLOR};
        const int code = pick(_random, BOOSTERS);
        const int middle = _layout.colCount() / 2;
        const int row = between(_random, _layout.rowCount() / 2, _layout.rowCount() - 1);
        // With 9 columns the middle is 4, its own mirror. With 8 it is 4 mirrored to 3, so a
        // colour bomb is left out.
        const Cell cell{row, code == TILE_COLOR ? middle : between(_random, 0, middle)};
        // Two colour bombs side by side would play the level by themselves.
        if (code != TILE_COLOR || cell == mirrorOf(cell)) {
            placePair(cell, code);
        }
    }

    int chooseColorCount(GoalKinds goals) {
        const bool isRoomy = cellCount() >= USUAL_CELLS;
        // Counts of 3 and 7 come up only here, when colours are the sole goal.
        if (goals == GoalKinds{.colors = true} && chance(0.06)) {
            return isRoomy ? 7 : 3;
        }
        if (chance(isRoomy ? 0.1 : 0.25)) {
            return 4;
        }
        // For a fully grown level, this gives six colours with odds of 0.45 on a roomy board and
        // 0.3 on a smaller one.
        return chance((isRoomy ? 0.25 : 0.1) + 0.2 * _growth) ? 6 : 5;
    }

    void chooseColors(GoalKinds goals) {
        _level.colorCount = chooseColorCount(goals);
        std::vector<int> colors{1, 2, 3, 4, 5, 6, 7};
        // Shuffles the whole list, so that cutting it to the colour count leaves a random choice.
        for (int last = TILE_TUR_SEV - 1; last > 0; --last) {
            std::swap(colors[last], colors[between(_random, 0, last)]);
        }
        colors.resize(_level.colorCount);

        _level.colorTargets.assign(TILE_TUR_SEV, 0);
        if (goals.colors) {
            const bool isMixed = goals.chocolate || goals.gifts;
            const int wanted = isMixed ? between(_random, 1, 2) : between(_random, 2, std::min(4, _level.colorCount));
            const double moves = between(_random, 15, 22) + 4 * _growth - wanted;
            // With 20 moves, 5 colours and 68 cells, this is 20 * 1.9 = 38 tiles, which the
            // rounding below turns into a target of 40.
            const double tiles = moves * HARVEST[_level.colorCount] * cellCount() / USUAL_CELLS;
            for (const int color : std::span(colors).first(wanted)) {
                _level.colorTargets[color - 1] = TARGET_STEP * static_cast<int>(std::lround(tiles / TARGET_STEP));
            }
        }
        // Sorted only now, as the wanted colours were taken from the front of the shuffled list.
        std::ranges::sort(colors);
        // The colours are distinct, so the highest equals the count just when they run from 1
        // without a gap. Then the count alone describes them; 1, 2 and 4 have to be listed.
        if (colors.back() != _level.colorCount) {
            _level.colorItems = colors;
        }
    }

    LevelData& _level;
    Layout _layout;
    Random& _random;
    /// From 0 on the first level to 1.
    double _growth;
};

} // namespace

Designer::Designer(std::vector<LevelData> handMade, std::uint64_t seed) : _random(seed), _levels(std::move(handMade)) {
    for (const LevelData& level : _levels) {
        // Hand-made boards count as used, so no draft can copy one.
        _boards.insert(level.tileMatrix);
        _plans.push_back({Layout(level).goalKinds(), level.time > 0});
    }
    // An index, not a level number: after 30 levels it is 35, which stands for level 36.
    int nextTimed = static_cast<int>(_levels.size()) + TIMED_EVERY / 2;
    while (_plans.size() < LEVEL_TOTAL) {
        // A refused plan is drawn again for the same place, so a timed place stays timed until
        // goals without gifts come up.
        const Plan plan{pick(_random, GOAL_MIX), std::ssize(_plans) == nextTimed};
        // A gift needs thought, which a clock does not allow.
        if (plan.goals != _plans.back().goals && !(plan.goals.gifts && plan.isTimed)) {
            _plans.push_back(plan);
            nextTimed += plan.isTimed ? TIMED_EVERY + between(_random, -3, 3) : 0;
        }
    }
    // Levels not yet drafted are blank and have no rows, so they match no outline.
    _levels.resize(LEVEL_TOTAL);
}

LevelData& Designer::draft(int num) {
    const Plan& plan = _plans.at(num - 1);
    while (true) {
        // Just one of time and moves gets a provisional limit, and that one makes the level timed
        // or not.
        LevelData level{.num = num, .version = 1, .score = 1};
        (plan.isTimed ? level.time : level.moves) = QUARTER_MINUTE;
        // The insertion stands last because it has a lasting effect: only a board that passed the
        // other tests is remembered.
        if (Sketch(level, _random).compose(plan.goals) && !repeatsNearbyShape(level) && faultsOf(level).empty() &&
            _boards.insert(level.tileMatrix).second) {
            return _levels[num - 1] = std::move(level);
        }
    }
}

bool Designer::repeatsNearbyShape(const LevelData& level) const {
    // Looks ahead as well as back, as a level drafted again may already have later neighbours.
    // Level 31 is compared with 23 to 39, without itself.
    for (int num = std::max(1, level.num - SHAPE_GAP); num <= std::min(LEVEL_TOTAL, level.num + SHAPE_GAP); ++num) {
        if (num != level.num && Layout(level).hasOutlineOf(Layout(_levels[num - 1]))) {
            return true;
        }
    }
    return false;
}

} // namespace pelmora
