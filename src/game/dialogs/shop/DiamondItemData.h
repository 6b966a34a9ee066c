#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelmora {

/// A pack of diamonds that the store sells.
struct DiamondItemData {
    static constexpr const char* PACK_1 = "pm_pack1";
    static constexpr const char* PACK_2 = "pm_pack2";
    static constexpr const char* PACK_3 = "pm_pack3";
    static constexpr const char* PACK_4 = "pm_pack4";
    static constexpr std::array packs{PACK_1, PACK_2, PACK_3, PACK_4};

    std::string_view name; ///< The store's product id.
    int count = 0;
    std::string price; ///< As the buy button shows it.
    int save = 0;      ///< Percent, against the first pack.
    const char* icon = "";

    /// Null for any other id, and so for a pack's "_sale" variant.
    static const DiamondItemData* getObjectData(std::string_view id);

    /// Takes over the store's prices. A pack that the store has not priced keeps what it has.
    static void updateFromAppStore();

    /// Back to the built-in prices, as the game shuts down.
    static void reset();
};

} // namespace pelmora
