#pragma once

#include <string>
#include <string_view>

namespace pelmora {

/// A handful of boosters that is sold for diamonds.
struct BoosterData {
    static constexpr const char* SIMPLE = "pm_bomb1";
    static constexpr const char* CROSS = "pm_crossbomb1";
    static constexpr const char* COLOR = "pm_colorbomb1";
    static constexpr const char* PREBOOSTER_1 = "prebooster_1";
    static constexpr const char* PREBOOSTER_2 = "prebooster_2";

    std::string_view name;
    int count = 0;
    int price = 0; ///< In diamonds.
    int save = 0;  ///< Percent; the shop shows a saving above 0.

    // Empty for the boosters that are chosen before a level.
    const char* image = "";
    const char* localizText = "";

    std::string storeText; ///< The price in money, should the store ever list the booster.

    /// Null for any other id.
    static const BoosterData* getObjectData(std::string_view id);

    static void updateFromAppStore();

    /// Forgets the store's prices, as the game shuts down.
    static void reset();
};

} // namespace pelmora
