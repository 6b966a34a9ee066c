#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pelmora {

/// A pack of diamonds that the store sells.
struct DiamondItemData {
    // TODO: prices, savings and icons.
    std::string_view name;
    int count = 0;

    /// Null for any other id.
    static const DiamondItemData* getObjectData(std::string_view id) {
        static constexpr std::array<DiamondItemData, 4> rows{
            {{"pm_pack1", 20}, {"pm_pack2", 55}, {"pm_pack3", 175}, {"pm_pack4", 500}}};
        const auto row = std::ranges::find(rows, id, &DiamondItemData::name);
        return row == rows.end() ? nullptr : &*row;
    }
};

} // namespace pelmora
