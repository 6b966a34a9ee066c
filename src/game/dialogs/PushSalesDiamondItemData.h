#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pelmora {

/// A bundle of diamonds and boosters that the store sells.
struct PushSalesDiamondItemData {
    // TODO: prices, discounts and texts.
    std::string_view name;
    int diamondCount = 0;
    int bomb1Count = 0;
    int bomb2Count = 0;
    int bomb3Count = 0;

    /// Null for any other id.
    static const PushSalesDiamondItemData* getObjectData(std::string_view id) {
        static constexpr std::array<PushSalesDiamondItemData, 3> rows{
            {{"pm_starter", 45, 3, 3, 3}, {"pm_awesome", 45, 4, 4, 2}, {"pm_ultimate", 45, 3, 3, 3}}};
        const auto row = std::ranges::find(rows, id, &PushSalesDiamondItemData::name);
        return row == rows.end() ? nullptr : &*row;
    }
};

} // namespace pelmora
