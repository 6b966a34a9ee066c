/*
 * Finds lines of equal colour on a grid of tile codes, without touching the tiles themselves.
 * `findTriples` collects lines of three, `merge` joins those that share cells, and `findMatches`
 * turns the results into records and adds the drop-down items of the last row. `wouldLineUp`
 * answers for a colour that has not been placed yet.
 */
#include "game/board/turn/MatchSearch.h"

#include "game/board/TileCodes.h"

#include <algorithm>

namespace pelmora {

namespace {

using Run = std::vector<Cell>;

bool contains(const Run& run, Cell cell) {
    return std::ranges::find(run, cell) != run.end();
}

std::vector<Run> findTriples(const TileCodes& codes) {
    using namespace DirectionNames;
    std::vector<Run> triples;
    for (const Cell cell : codes.cells()) {
        const int code = codes.at(cell);
        if (!TilesInfo::isColor(code)) {
            continue;
        }
        // A horizontal triple is found from both ends, and four in a row give overlapping triples;
        // `merge` folds them into one run.
        for (const Cell step : {DOWN, RIGHT, LEFT}) {
            if (codes.at(cell + step) == code && codes.at(cell + step * 2) == code) {
                triples.push_back({cell, cell + step, cell + step * 2});
            }
        }
    }
    return triples;
}

// One pass, on purpose: its order decides the order of a match's cells, and so where its booster appears.
void merge(std::vector<Run>& runs) {
    for (Run& run : runs) {
        for (Run& other : runs) {
            if (&other == &run || std::ranges::find_first_of(run, other) == run.end()) {
                continue;
            }
            for (const Cell cell : other) {
                if (!contains(run, cell)) {
                    run.push_back(cell);
                }
            }
            // Emptied rather than erased, which would upset both loops. An empty run shares no
            // cell, so it is passed over from here on.
            other.clear();
        }
    }
    std::erase_if(runs, [](const Run& run) { return run.empty(); });
}

} // namespace

std::vector<MatchData> findMatches(const TileCodes& codes, bool manually) {
    std::vector<Run> runs = findTriples(codes);
    merge(runs);

    std::vector<MatchData> matches;
    for (Run& run : runs) {
        // Read before the run is moved away.
        const int color = codes.at(run.front());
        matches.emplace_back(color, std::move(run), true);
    }
    if (manually && matches.empty()) {
        return matches;
    }
    for (Cell cell{codes.rowCount() - 1, 0}; cell.j < codes.colCount(); ++cell.j) {
        if (TilesInfo::isDropDown(codes.at(cell))) {
            matches.emplace_back(TilesInfo::TILE_DROPDOWN1, Run{cell}, true);
        }
    }
    return matches;
}

bool wouldLineUp(const TileCodes& codes, Cell cell, int code) {
    // Counts up to two equal neighbours in one direction. One on the left and one on the right
    // make 1 + 1 = 2, a line of three with the cell itself.
    const auto reach = [&](Cell step) {
        if (codes.at(cell + step) != code) {
            return 0;
        }
        return codes.at(cell + step * 2) == code ? 2 : 1;
    };
    using namespace DirectionNames;
    return TilesInfo::isColor(code) && (reach(LEFT) + reach(RIGHT) >= 2 || reach(UP) + reach(DOWN) >= 2);
}

} // namespace pelmora
