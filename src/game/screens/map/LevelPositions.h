#pragma once

#include "base/Geometry.h"

#include <array>

/// The path of the level map, which climbs from level 1 at y = 0 and repeats its bends every eight levels.
namespace pelmora::LevelPositions {

/// The top-left corner of a level's icon, in design pixels.
constexpr Point getPositionByNum(int levelNum) {
    constexpr std::array<Point, 8> ANCHORS{
        {{783, 1558}, {1087, 1540}, {1327, 1375}, {1118, 1195}, {823, 1149}, {508, 1174}, {269, 1009}, {475, 811}}};
    constexpr Point ORIGIN{140, 1558};
    constexpr double BLOCK_HEIGHT = 746;

    const auto index = static_cast<std::size_t>(std::max(levelNum, 1) - 1);
    const std::size_t block = index / ANCHORS.size();
    return ANCHORS[index % ANCHORS.size()] - ORIGIN - Point{0, BLOCK_HEIGHT * static_cast<double>(block)};
}

} // namespace pelmora::LevelPositions
