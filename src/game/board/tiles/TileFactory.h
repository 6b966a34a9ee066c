#pragma once

#include "game/board/Cell.h"

#include <memory>
#include <string_view>

namespace pelmora {

class Tile;

/// Knows the class and the picture of each tile code.
namespace TileFactory {

using TileClass = std::shared_ptr<Tile> (*)(Cell cell, int tileNum, bool adding);

TileClass getTileClassByNum(int tileNum);

/// Empty for a code that has no picture.
std::string_view getTileStrByNum(int tileNum);

inline std::shared_ptr<Tile> createTile(Cell cell, int tileNum, bool adding = true) {
    return getTileClassByNum(tileNum)(cell, tileNum, adding);
}

} // namespace TileFactory

} // namespace pelmora
