/*
 * Checks levels against the rules of the game and collects a sentence for each breach instead of
 * stopping at the first. faultsOf runs one Inspection, whose constructor does all the checking
 * through a Layout of the level. Reach serves it by working out which cells matches can get at.
 * faultsOfAll adds what shows only across the list: the count, the numbering, repeated boards and
 * neighbours that are too alike.
 */
#include "levels/Rules.h"

#include "levels/Layout.h"

#include <fmt/format.h>

#include <bitset>
#include <map>
#include <set>

namespace pelmora {

namespace {

using namespace BackTilesInfo;
using namespace DirectionNames;
using namespace TilesInfo;

constexpr int MAX_GOALS = 4;
constexpr int FIRST_CHOCOLATE_LEVEL = 2;
constexpr int FIRST_LOCK_LEVEL = 8;
constexpr int FIRST_ROCK_LEVEL = 10;
constexpr int FIRST_PREBOOSTER_LEVEL = 12;

/// Finds the cells that plain matches can reach, by breaking every lock and rock that one reaches until none is left.
class Reach {
public:
    // Repeats whole passes until one adds nothing. Cells are only ever added, and a larger fed set
    // never closes a cell again, so the loop must end and the order of the cells affects only the
    // number of passes. The layout is kept by reference and must outlive this object.
    explicit Reach(const Layout& layout) : _layout(layout) {
        for (bool hasGrown = true; hasGrown;) {
            hasGrown = false;
            for (const Cell cell : layout.cells()) {
                if (layout.at(cell).exists && !isFed(cell) && isOpen(cell) && hasSource(cell)) {
                    _fed.set(indexOf(cell));
                    hasGrown = true;
                }
            }
        }
    }

    // Being fed is not enough: a cell that sweets fall into but that lies in no possible line of
    // three is not covered.
    [[nodiscard]] bool covers(Cell cell) const { return isFed(cell) && canMatch(cell); }

private:
    static std::size_t indexOf(Cell cell) { return cell.i * LevelData::MAX_SIDE + cell.j; }

    // Existence is tested first, so that the neighbours asked about beyond the edge never become
    // an index into the bits.
    [[nodiscard]] bool isFed(Cell cell) const { return _layout.at(cell).exists && _fed[indexOf(cell)]; }

    // Sweets come from a fed cell above, or appear here when no cell exists above. If cells exist
    // above but none is fed yet, this one has to wait for a later pass.
    [[nodiscard]] bool hasSource(Cell cell) const {
        return std::ranges::any_of(STEPS_ABOVE, [&](Cell step) { return isFed(cell + step); }) ||
               std::ranges::none_of(STEPS_ABOVE, [&](Cell step) { return _layout.at(cell + step).exists; });
    }

    // A rock breaks through a match beside it, so it needs a covered neighbour. A lock breaks
    // through a match that includes it, so the locked cell itself must lie in a line.
    [[nodiscard]] bool isOpen(Cell cell) const {
        if (isRock(_layout.at(cell).tileNum)) {
            return std::ranges::any_of(std::array{UP, DOWN, LEFT, RIGHT}, [&](Cell to) { return covers(cell + to); });
        }
        return _layout.at(cell).lockNum == 0 || canMatch(cell);
    }

    // Tries the three lines across and the three down that contain the cell: for column 4 these
    // are columns 2 to 4, 3 to 5 and 4 to 6. Locked cells count as holding a sweet before they are
    // fed, but one cell of the line must be fed, so three locks in a row cannot free each other.
    [[nodiscard]] bool canMatch(Cell cell) const {
        const auto isFedHere = [this](Cell part) { return isFed(part); };
        const auto holdsSweet = [this](Cell part) { return isFed(part) || _layout.at(part).lockNum > 0; };
        for (const Cell step : {RIGHT, DOWN}) {
            for (const Cell middle : {cell - step, cell, cell + step}) {
                const std::array line{middle - step, middle, middle + step};
                if (std::ranges::all_of(line, holdsSweet) && std::ranges::any_of(line, isFedHere)) {
                    return true;
                }
            }
        }
        return false;
    }

    const Layout& _layout;
    std::bitset<LevelData::MAX_SIDE * LevelData::MAX_SIDE> _fed;
};

class Inspection {
public:
    explicit Inspection(const LevelData& level) : _level(level), _layout(level) {
        require(level.fitsBoard(), "the board must have rows and be at most 9 x 9");
        // The later checks need a board within bounds, since Reach has bits for MAX_SIDE x
        // MAX_SIDE cells only. A board of the wrong size therefore reports just that one fault.
        if (faults.empty()) {
            checkLimits();
            checkGoals();
            checkCells();
            checkTeaching();
            checkScript();
        }
    }

    std::vector<std::string> faults;

private:
    void require(bool holds, std::string_view rule) {
        if (!holds) {
            faults.push_back(fmt::format("level {}: {}", _level.num, rule));
        }
    }

    void checkLimits() {
        // An exclusive or: having both limits is as much a fault as having neither.
        require((_level.moves > 0) != (_level.time > 0), "it must have either moves or time");
        require(_level.time % QUARTER_MINUTE == 0, "the time must be in quarter minutes");
        require(_level.score > 0, "it must have a score");
    }

    void checkGoals() {
        const GoalKinds kinds = _layout.goalKinds();
        // Chocolate and gifts count as one goal each, however many cells they fill: two colours
        // with chocolate make three goals.
        const int goals = _layout.colorGoalCount() + (kinds.chocolate ? 1 : 0) + (kinds.gifts ? 1 : 0);
        require(goals >= 1 && goals <= MAX_GOALS, "it must have one to four goals");

        const std::vector<int> listed = _layout.colors();
        // The set counts a repeated colour once. Only the lower bound is counted here; the upper
        // one is left to isColor.
        const std::set<int> colors(listed.begin(), listed.end());
        require(colors.size() >= 3 && std::ranges::all_of(colors, isColor), "it must have three to seven colours");
        // Colours count from 1 and targets from 0, so the goal for colour 3 stands at index 2. A
        // target of 0 means no goal.
        for (int color = 1; color <= std::ssize(_level.colorTargets); ++color) {
            require(_level.colorTargets[color - 1] == 0 || colors.contains(color), "a goal's colour must fall");
        }
        require(kinds.gifts || _level.dropDown == 0, "drop-down items come only if one is there at the start");
        require(!kinds.gifts || _layout.drains(), "every column must drain to the last row");
    }

    void checkCells() {
        const Reach reach(_layout);
        int plainCells = 0;
        for (const Cell cell : _layout.cells()) {
            // Builds the text with the position only on failure, as this runs several times for
            // each cell. The position is row, then column, both from 0.
            const auto requireHere = [&](bool holds, std::string_view rule) {
                if (!holds) {
                    require(false, fmt::format("{} at ({},{})", rule, cell.i, cell.j));
                }
            };
            const int code = _layout.codeAt(cell);
            // Depends on the numeric order of the codes: all from TILE_RND_COLOR to CHOCO_TWO
            // count as plain, chocolate included.
            plainCells += code >= TILE_RND_COLOR && code <= CHOCO_TWO ? 1 : 0;
            requireHere((code >= HOLE_TILE && code <= TILE_DROPDOWN2) || (code >= CHOCO_ROCK1 && code <= CHOCO_ROCK3),
                        "unknown cell code");
            requireHere(_layout.at(cell).chocolate == 0 || reach.covers(cell), "chocolate out of reach");
            requireHere(!isDropDown(code) || cell.i < _layout.rowCount() - 1, "drop-down item in the last row");
        }
        require(_level.num < FIRST_PREBOOSTER_LEVEL || plainCells >= 2, "pre-level boosters need two plain cells");
    }

    // Bars an element from the levels before the one that introduces it: a lock on level 7 gives
    // "no locks before level 8". It does not demand that level 8 has one.
    void checkTeaching() {
        const auto onlyFrom = [&](int first, std::string_view what, auto test) {
            require(_level.num >= first || _layout.count(test) == 0, fmt::format("no {} before level {}", what, first));
        };
        onlyFrom(FIRST_CHOCOLATE_LEVEL, "chocolate", [](CellContent cell) { return cell.chocolate > 0; });
        onlyFrom(FIRST_LOCK_LEVEL, "locks", [](CellContent cell) { return cell.lockNum > 0; });
        onlyFrom(FIRST_ROCK_LEVEL, "rocks", [](CellContent cell) { return isRock(cell.tileNum); });
        onlyFrom(GIFT_TUTORIAL_LEVEL, "drop-down items", [](CellContent cell) { return isDropDown(cell.tileNum); });
    }

    void checkScript() {
        const bool isScripted = _level.num <= LAST_TUTORIAL_LEVEL || _level.num == GIFT_TUTORIAL_LEVEL;
        require(!isScripted || _level.time == 0, "a tutorial must be played by moves");
        require(fitsScript(), "the board must fit its tutorial");
    }

    /// Whether every cell of the block between two corners has a code in the range.
    [[nodiscard]] bool holds(Cell from, Cell to, int lowest, int highest) const {
        // Both corners belong to the block, hence the + 1: from (2,2) to (4,3) makes 3 rows of 2
        // cells.
        for (const Cell step : CellRange(to.i - from.i + 1, to.j - from.j + 1)) {
            if (const int code = _layout.codeAt(from + step); code < lowest || code > highest) {
                return false;
            }
        }
        return true;
    }

    // Ties these boards to fixed cells, given as row and column from 0, so a change to one of them
    // has to keep the listed cells. Levels without a case pass.
    [[nodiscard]] bool fitsScript() const {
        const auto hasSize = [&](int rows, int cols) {
            return _layout.rowCount() == rows && _layout.colCount() == cols;
        };
        const auto plain = [&](Cell from, Cell to) { return holds(from, to, TILE_RND_COLOR, CHOCO_TWO); };
        const auto rocks = [&](Cell from, Cell to) { return holds(from, to, TILE_ROCK1, TILE_ROCK3); };
        const auto pair = [&](int one, int other) {
            // Comparing sets accepts the two codes in either order. With the same code twice, both
            // sets shrink to one element, so both cells must still hold it.
            return std::set{_layout.codeAt({3, 4}), _layout.codeAt({4, 4})} == std::set{one, other};
        };
        switch (_level.num) {
        case 1:
            return hasSize(6, 6) && plain({0, 0}, {5, 5}) && _layout.colors().size() == 5;
        case 2:
            return hasSize(7, 6) && holds({2, 2}, {4, 3}, CHOCO_ONE, CHOCO_TWO);
        case 3:
            return hasSize(7, 7) && plain({0, 0}, {6, 6});
        case 4:
            return hasSize(8, 7) && _layout.codeAt({0, 2}) == EMPTY_TILE && plain({1, 2}, {7, 4});
        case 5:
            return isBooster(_layout.codeAt({5, 3})) && isBooster(_layout.codeAt({5, 5}));
        case 6:
            return hasSize(9, 9) && plain({0, 4}, {8, 4}) && plain({4, 2}, {4, 5});
        case 7:
            return pair(TILE_BOMB, TILE_BOMB);
        case 8:
            return hasSize(9, 9) && holds({2, 4}, {6, 4}, LOCK_ONE, LOCK_TWO) && plain({3, 5}, {4, 6});
        case 9:
            return pair(TILE_BOMB, TILE_CROSS);
        case 10:
            return rocks({3, 4}, {6, 4}) && rocks({4, 0}, {7, 0}) && rocks({6, 1}, {7, 1}) && rocks({6, 7}, {7, 7}) &&
                   rocks({4, 8}, {7, 8});
        case 11:
            return pair(TILE_BOMB, TILE_COLOR);
        case GIFT_TUTORIAL_LEVEL:
            return isDropDown(_layout.codeAt({3, 4})) && isDropDown(_layout.codeAt({3, 8})) &&
                   _layout.count([](CellContent cell) { return isBooster(cell.tileNum); }) > 0;
        default:
            return true;
        }
    }

    const LevelData& _level;
    Layout _layout;
};

} // namespace

std::vector<std::string> faultsOf(const LevelData& level) {
    return Inspection(level).faults;
}

std::vector<std::string> faultsOfAll(const std::vector<LevelData>& levels) {
    std::vector<std::string> faults;
    if (levels.size() != LEVEL_TOTAL) {
        faults.push_back(fmt::format("there are {} levels instead of {}", levels.size(), LEVEL_TOTAL));
    }
    // Keyed by the whole matrix. A failed emplace leaves the first entry in place, so a third copy
    // is also reported against the first level, not the second.
    std::map<std::vector<std::vector<int>>, int> boards;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const LevelData& level = levels[index];
        const auto add = [&](std::string_view rule) { faults.push_back(fmt::format("level {}: {}", level.num, rule)); };
        std::ranges::move(faultsOf(level), std::back_inserter(faults));
        // Compares with the position from 1, so one missing level makes all those after it report
        // a wrong place.
        if (level.num != index + 1) {
            add(fmt::format("it stands in the place of level {}", index + 1));
        }
        if (const auto [first, isNew] = boards.emplace(level.tileMatrix, level.num); !isNew) {
            add(fmt::format("it has the board of level {}", first->second));
        }
        if (index > 0 && level.num > LAST_HAND_MADE_LEVEL) {
            const Layout layout(level);
            const Layout previous(levels[index - 1]);
            // Either likeness is enough for a fault: neighbours must differ in both outline and
            // kinds of goal. It is booked on the later of the two.
            if (layout.hasOutlineOf(previous) || layout.goalKinds() == previous.goalKinds()) {
                add("neighbours must differ in shape and in kind of goal");
            }
        }
    }
    return faults;
}

} // namespace pelmora
