#pragma once

namespace pelmora {

/// Tile codes: what a piece on the board is.
namespace TilesInfo {

/// The level editor's marker of a cell without a piece.
constexpr int TILE_EDITOR_NULL = -1;
constexpr int TILE_EMPTY = 0;
constexpr int TILE_RED_ONE = 1;
constexpr int TILE_YEL_TWO = 2;
constexpr int TILE_GRE_THR = 3;
constexpr int TILE_BLU_FOR = 4;
constexpr int TILE_VIO_FIV = 5;
constexpr int TILE_ORA_SIX = 6;
constexpr int TILE_TUR_SEV = 7;
constexpr int TILE_BOMB = 9;
constexpr int TILE_CROSS = 10;
constexpr int TILE_COLOR = 11;
constexpr int TILE_ROCK1 = 12;
constexpr int TILE_ROCK2 = 13;
constexpr int TILE_ROCK3 = 14;
constexpr int TILE_DROPDOWN1 = 15;
constexpr int TILE_DROPDOWN2 = 16;
/// Stands for a colour that is still to be drawn.
constexpr int TILE_TO_CHANGE_COLOR = 100;

// The kinds of match that two swapped boosters make. They never stand on the board.
constexpr int TILE_MEGA_BOMB_CROSS = 30;
constexpr int TILE_MEGA_BOMB_BOMB = 31;
constexpr int TILE_MEGA_CROSS_CROSS = 32;
constexpr int TILE_MEGA_COLOR_COLOR = 33;
constexpr int TILE_MEGA_COLOR_BOMB = 34;

constexpr bool isColor(int code) {
    return code >= TILE_RED_ONE && code <= TILE_TUR_SEV;
}

constexpr bool isBooster(int code) {
    return code >= TILE_BOMB && code <= TILE_COLOR;
}

constexpr bool isRock(int code) {
    return code >= TILE_ROCK1 && code <= TILE_ROCK3;
}

constexpr bool isDropDown(int code) {
    return code == TILE_DROPDOWN1 || code == TILE_DROPDOWN2;
}

} // namespace TilesInfo

/// Cell codes: the numbers in the rows of a level. From 9 to 16 they are the tile codes of the piece in the cell.
namespace BackTilesInfo {

constexpr int HOLE_TILE = 0;
constexpr int TILE_RND_COLOR = 1;
constexpr int CHOCO_ONE = 2;
constexpr int CHOCO_TWO = 3;
constexpr int LOCK_ONE = 4;
constexpr int LOCK_TWO = 5;
constexpr int EMPTY_TILE = 6;
constexpr int EMPTY_CHOCO_ONE = 7;
constexpr int EMPTY_CHOCO_TWO = 8;
constexpr int CHOCO_ROCK1 = 32;
constexpr int CHOCO_ROCK2 = 33;
constexpr int CHOCO_ROCK3 = 34;

} // namespace BackTilesInfo

/// What one cell of a level holds at the start.
struct CellContent {
    bool exists = false;
    int chocolate = 0;
    /// A tile code; `TILE_TO_CHANGE_COLOR` for a random colour.
    int tileNum = TilesInfo::TILE_EMPTY;
    int lockNum = 0;

    friend constexpr bool operator==(const CellContent&, const CellContent&) = default;
};

constexpr CellContent decodeCell(int cellCode) {
    using namespace BackTilesInfo;
    using namespace TilesInfo;
    switch (cellCode) {
    case TILE_RND_COLOR:
    case CHOCO_ONE:
    case CHOCO_TWO:
        return {true, cellCode - TILE_RND_COLOR, TILE_TO_CHANGE_COLOR, 0};
    case LOCK_ONE:
    case LOCK_TWO:
        return {true, 2, TILE_TO_CHANGE_COLOR, cellCode - CHOCO_TWO};
    case EMPTY_CHOCO_ONE:
    case EMPTY_CHOCO_TWO:
        return {true, cellCode - EMPTY_TILE, TILE_EMPTY, 0};
    case CHOCO_ROCK1:
    case CHOCO_ROCK2:
    case CHOCO_ROCK3:
        return {true, 2, TILE_ROCK1 + cellCode - CHOCO_ROCK1, 0};
    default:
        const bool isPiece = cellCode >= TILE_BOMB && cellCode <= TILE_DROPDOWN2;
        return {cellCode > HOLE_TILE, 0, isPiece ? cellCode : TILE_EMPTY, 0};
    }
}

} // namespace pelmora
