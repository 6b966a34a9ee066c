#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelmora {

/// A bundle of diamonds and boosters that the store sells.
struct PushSalesDiamondItemData {
    static constexpr const char* PUSH_SALES_PACK_1 = "pm_starter";
    static constexpr const char* PUSH_SALES_PACK_2 = "pm_awesome";
    static constexpr const char* PUSH_SALES_PACK_3 = "pm_ultimate";
    static constexpr std::array packs{PUSH_SALES_PACK_1, PUSH_SALES_PACK_2, PUSH_SALES_PACK_3};

    std::string_view name; ///< The store's product id.
    int diamondCount = 0;
    int bomb1Count = 0;
    int bomb2Count = 0;
    int bomb3Count = 0;
    double price = 0;      ///< In US dollars.
    int discount = 0;      ///< Percent.
    const char* text = ""; ///< The key of the offer's description.
    std::string storeText; ///< The store's price; empty until it is known.

    /// Null for any other id.
    static const PushSalesDiamondItemData* getObjectData(std::string_view id);

    /// Takes over the store's prices. A bundle that the store has not priced keeps what it has.
    static void updateFromAppStore();

    /// Back to the built-in prices, as the game shuts down.
    static void reset();
};

} // namespace pelmora
