/*
 * Maps a tile code to the function that makes its tile and to the name of its picture. Codes
 * without a case of their own become a plain Tile.
 */
#include "game/board/tiles/TileFactory.h"

#include "game/board/tiles/SpecialTiles.h"
#include "game/devtools/editor/EditorNullTile.h"

#include <array>

namespace pelmora::TileFactory {

namespace {

// Gives every class a maker of the same signature, so that a plain function pointer can stand for
// it.
template <class Kind>
std::shared_ptr<Tile> makeTile(Cell cell, int tileNum, bool adding) {
    return make<Kind>(cell, tileNum, adding);
}

} // namespace

TileClass getTileClassByNum(int tileNum) {
    using namespace TilesInfo;
    switch (tileNum) {
    case TILE_BOMB:
        return makeTile<Bomb1Tile>;
    case TILE_CROSS:
        return makeTile<Bomb2Tile>;
    case TILE_COLOR:
        return makeTile<Bomb3Tile>;
    case TILE_ROCK1:
    case TILE_ROCK2:
    case TILE_ROCK3:
        return makeTile<RockTile>;
    case TILE_DROPDOWN1:
    case TILE_DROPDOWN2:
        return makeTile<DropDownTile>;
    case TILE_EDITOR_NULL:
        return makeTile<EditorNullTile>;
    default:
        return makeTile<Tile>;
    }
}

std::string_view getTileStrByNum(int tileNum) {
    // The index is the tile code. Codes 0 and 8 have no picture, and 15 and 16 share one.
    static constexpr std::array<std::string_view, 17> PICTURES{
        "",      "Tile1", "Tile2", "Tile3", "Tile4", "Tile5", "Tile6",     "Tile7",     "",
        "bomb1", "bomb2", "bomb3", "rock1", "rock2", "rock3", "dropDown1", "dropDown1",
    };
    // Negative codes and those from 17 up also give an empty name.
    return tileNum >= 0 && tileNum < std::ssize(PICTURES) ? PICTURES[tileNum] : "";
}

} // namespace pelmora::TileFactory
