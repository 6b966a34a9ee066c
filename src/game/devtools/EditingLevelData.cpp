/*
 * Brings a listed level into the ranges the editor works with, and reads and writes its colour
 * goals by colour number, counted from 1.
 */
#include "game/devtools/EditingLevelData.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/GamePlayConfig.h"

#include <algorithm>

namespace pelmora {

EditingLevelData EditingLevelData::fromListed(const LevelData& level) {
    constexpr int ALL_COLORS = GamePlayConfig::COLOR_COUNT;
    // A count of 0 or less means all colours; a positive one is clamped, so 2 becomes 3.
    return {.num = std::max(level.num, 1),
            .colorCount = level.colorCount > 0 ? std::clamp(level.colorCount, MIN_COLOR_COUNT, ALL_COLORS) : ALL_COLORS,
            .time = std::max(level.time, 0),
            .moves = std::max(level.moves, 0),
            .levelScore = std::max(level.score, 0),
            .dropDown = std::max(level.dropDown, 0),
            .author = appData().personId,
            .colorTargets = level.colorTargets};
}

int EditingLevelData::targetOfColor(int color) const {
    // The list may stop short of this colour, which then has no goal.
    return color <= std::ssize(colorTargets) ? colorTargets.at(color - 1) : 0;
}

void EditingLevelData::setTargetOfColor(int color, int count) {
    // Grows the list with zero goals up to this colour and never shortens it: colour 5 on two
    // entries makes five.
    colorTargets.resize(std::max<std::size_t>(colorTargets.size(), color));
    colorTargets.at(color - 1) = count;
}

} // namespace pelmora
