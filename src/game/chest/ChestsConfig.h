#pragma once

#include "game/app/rewards/GiftBoosterData.h"
#include "game/chest/OneChestData.h"

#include <array>
#include <string_view>
#include <vector>

namespace pelmora {

/// What the three chests cost and hold.
struct ChestsConfig {
    static constexpr const char* BRONZE_CHEST_PACK = "cs3_chestBronze";
    static constexpr const char* SILVER_CHEST_PACK = "cs3_chestSilver";
    static constexpr const char* GOLD_CHEST_PACK = "cs3_chestGold";

    struct Cost {
        int id;
        int keysCount;
        const char* name;
    };

    static constexpr std::array<Cost, 3> ChestOpenCost{{
        {0, 1, BRONZE_CHEST_PACK},
        {1, 2, SILVER_CHEST_PACK},
        {2, 3, GOLD_CHEST_PACK},
    }};

    /// Null for an unknown name.
    static const OneChestData* getObjectData(std::string_view name);

    /// One entry for each kind of prize in a chest, with its offset from the point of the reveal.
    static std::vector<GiftBoosterData> giftsOf(const OneChestData& chest);
};

} // namespace pelmora
