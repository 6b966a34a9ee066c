/*
 * Holds the fixed table of tutorial tips and looks one up by its number.
 */
#include "game/board/tutorial/TipFactory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pelmora::TipFactory {

// The table is built on the first call and lives until the program ends, so a tip can keep the
// returned reference without copying. Cells are written as row, then column.
const TipKind& getTipClassByNum(int num) {
    using Swap = std::pair<Cell, Cell>;
    // clang-format off
    static const std::vector<TipKind> TIPS{
        {1, {{2, 2}, {2, 3}, {3, 3}, {4, 3}}, Swap{{2, 2}, {2, 3}}},
        {2, {{3, 2}, {2, 3}, {3, 3}, {3, 4}}, Swap{{2, 3}, {3, 3}}},
        {3, {{4, 0}, {4, 1}, {4, 2}, {5, 2}}, Swap{{4, 2}, {5, 2}}},
        {4, {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}, std::nullopt, true},
        {5, {{3, 3}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}, Swap{{3, 3}, {4, 3}}, false, {4, 5, 5}},
        {6, {{4, 3}}},
        {7, {{2, 3}, {3, 2}, {3, 3}, {3, 4}, {4, 3}, {5, 3}}, Swap{{2, 3}, {3, 3}}, false, {4, 3, 3, 4, 3}},
        {8, {{5, 3}}},
        {9, {{5, 3}, {5, 5}}, std::nullopt, true},
        {10, {{3, 4}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {5, 4}, {6, 4}}, Swap{{3, 4}, {4, 4}}},
        {11, {{6, 4}, {5, 4}}, Swap{{5, 4}, {6, 4}}},
        {12, {{3, 4}, {4, 4}}, Swap{{3, 4}, {4, 4}}},
        {13, {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {3, 5}, {4, 5}, {4, 6}}, Swap{{3, 5}, {4, 5}}},
        {14, {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
              {6, 1}, {7, 1}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {6, 7}, {7, 7}}, std::nullopt, true},
        {16, {{3, 4}, {4, 4}}, Swap{{3, 4}, {4, 4}}},
        {17, {{3, 4}, {4, 4}}, Swap{{3, 4}, {4, 4}}},
        {18, {{3, 4}, {3, 8}}},
    };
    // clang-format on
    const auto found = std::ranges::find(TIPS, num, &TipKind::num);
    if (found == TIPS.end()) {
        // Asking for 15, or for anything else outside the table, ends here instead of giving an
        // empty tip.
        throw std::out_of_range("there is no tip " + std::to_string(num));
    }
    return *found;
}

} // namespace pelmora::TipFactory
