#pragma once

#include "base/Geometry.h"

#include <array>
#include <string>

namespace pelmora {

/// One item that an opened chest hands out.
struct GiftBoosterData {
    static constexpr std::size_t MAX_ITEMS = 4;

    /// Where the items of a chest appear, in design pixels from the chest: item i of k lies at [k - 1][i].
    static constexpr std::array<std::array<Point, MAX_ITEMS>, MAX_ITEMS> boosterIconPos{{
        {{{0, 0}}},
        {{{-240, -32}, {240, -32}}},
        {{{-240, -32}, {-8, -492}, {240, -32}}},
        {{{-430, -196}, {-16, -514}, {438, -74}, {34, 262}}},
    }};

    std::string bonusName; ///< One of the reward item names of `GamePlayConfig`.
    int count = 0;
    int oneItemPosX = 0; ///< The item's entry of `boosterIconPos`.
    int oneItemPosY = 0;
    int openBoosterPosX = 0; ///< Where on the screen its reward animation starts.
    int openBoosterPosY = 0;
};

} // namespace pelmora
