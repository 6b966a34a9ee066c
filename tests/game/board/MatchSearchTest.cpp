/*
 * Checks the search for matches and the decoding of level cells as plain functions, without a game
 * or a screen. Grids are written as rows of signs, and the matches found are turned into one line
 * of text, so a case shows its board and its result side by side.
 */
#include "game/board/turn/MatchSearch.h"

#include "game/board/TileCodes.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

/// Digits are colours, B is a bomb, R a rock and D a drop-down item.
TileCodes gridOf(const std::vector<std::string>& rows) {
    // The first row sets the width, so the other rows must be at least as long.
    TileCodes codes(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    const std::map<char, int> letters{{'.', 0}, {'B', 9}, {'R', 12}, {'D', 16}};
    for (const Cell cell : codes.cells()) {
        const char sign = rows[cell.i][cell.j];
        codes.setValue(cell, letters.contains(sign) ? letters.at(sign) : sign - '0');
    }
    return codes;
}

/// Each match as "kind>booster:cells".
std::string describe(const std::vector<MatchData>& matches) {
    std::string text;
    for (const MatchData& match : matches) {
        text += fmt::format("{}{}>{}:", text.empty() ? "" : " | ", match.colorNum, match.bonusNum);
        for (const Cell cell : match.coordinates) {
            text += fmt::format(" {}{}", cell.i, cell.j);
        }
    }
    return text;
}

TEST(MatchSearchTest, JoinsRunsAndNamesTheirBoosters) {
    // In these cases three cells make no booster (-1), four make 9, five make 10 and six make 11,
    // whether in a line or in lines that cross. Parallel lines share no cell and stay two matches.
    // An item, code 16, is reported as kind 15, one match for each, and only from the last row.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"1121"}, ""},
        {{"2111"}, "1>-1: 01 02 03"},
        {{"3", "3", "3", "3"}, "3>9: 00 10 20 30"},
        {{"77777"}, "7>10: 00 01 02 03 04"},
        {{"111", ".1.", ".1."}, "1>10: 00 01 02 11 21"},
        {{"..2.", "..2.", "2222"}, "2>11: 02 12 22 20 21 23"},
        {{"111", "111"}, "1>-1: 00 01 02 | 1>-1: 10 11 12"},
        {{"11B11", "BBBRR", "DDD.R", "....R"}, ""},
        {{"111", "D.D"}, "1>-1: 00 01 02 | 15>-1: 10 | 15>-1: 12"},
    };
    for (const auto& [rows, expected] : cases) {
        EXPECT_EQ(describe(findMatches(gridOf(rows), false)), expected);
    }
}

TEST(MatchSearchTest, ASwapCollectsAnItemOnlyAlongWithAMatch) {
    // The flag marks a search made for a swap: an item in the last row alone does not justify one.
    // Without the flag the same item is collected.
    EXPECT_EQ(describe(findMatches(gridOf({"121", "D12"}), true)), "");
    EXPECT_EQ(describe(findMatches(gridOf({"121", "D12"}), false)), "15>-1: 10");
    EXPECT_EQ(findMatches(gridOf({"111", "D12"}), true).size(), 2U);
}

TEST(CellCodeTest, TellsWhatACellHolds) {
    // The fields are whether the cell exists, its chocolate, its content and its lock. Content 100
    // stands for a colour still to be drawn. Codes of zero or less give no cell, while 17 and 100
    // give an empty one.
    const std::vector<std::pair<int, CellContent>> cases{
        {-3, {}},
        {0, {}},
        {1, {true, 0, 100, 0}},
        {2, {true, 1, 100, 0}},
        {3, {true, 2, 100, 0}},
        {4, {true, 2, 100, 1}},
        {5, {true, 2, 100, 2}},
        {6, {true, 0, 0, 0}},
        {7, {true, 1, 0, 0}},
        {8, {true, 2, 0, 0}},
        {9, {true, 0, 9, 0}},
        {16, {true, 0, 16, 0}},
        {17, {true, 0, 0, 0}},
        {33, {true, 2, 13, 0}},
        {100, {true, 0, 0, 0}},
    };
    for (const auto& [code, content] : cases) {
        EXPECT_TRUE(decodeCell(code) == content) << code;
    }
}

} // namespace
} // namespace pelmora
