/*
 * Looks up a chest's contents by name and turns them into a list of prizes with their places.
 */
#include "game/chest/ChestsConfig.h"

#include "base/Numbers.h"
#include "game/app/GamePlayConfig.h"

#include <algorithm>

namespace pelmora {

const OneChestData* ChestsConfig::getObjectData(std::string_view name) {
    // Static, because callers receive a pointer into this array, which must outlast the call.
    static const std::array<OneChestData, 3> CHESTS{{
        {.name = BRONZE_CHEST_PACK, .bomb1 = 1, .economyPtype = 51},
        {.name = SILVER_CHEST_PACK, .bomb1 = 1, .bomb3 = 1, .economyPtype = 61},
        {.name = GOLD_CHEST_PACK, .diamonds = 3, .bomb1 = 1, .bomb2 = 1, .bomb3 = 1, .economyPtype = 71},
    }};
    const auto found = std::ranges::find(CHESTS, name, &OneChestData::name);
    return found == CHESTS.end() ? nullptr : &*found;
}

std::vector<GiftBoosterData> ChestsConfig::giftsOf(const OneChestData& chest) {
    std::vector<GiftBoosterData> gifts{
        {GamePlayConfig::BONUS_BOMB1, chest.bomb1},
        {GamePlayConfig::BONUS_BOMB2, chest.bomb2},
        {GamePlayConfig::BONUS_BOMB3, chest.bomb3},
        {GamePlayConfig::DIAMONDS, chest.diamonds},
    };
    std::erase_if(gifts, [](const GiftBoosterData& gift) { return gift.count <= 0; });
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        // The row depends on how many kinds are left, so the empty ones must be erased first.
        // Silver keeps two and uses row 1, columns 0 and 1. With no gifts the loop isn't entered,
        // so size() - 1 can't wrap around.
        const Point offset = GiftBoosterData::boosterIconPos.at(gifts.size() - 1).at(i);
        gifts[i].oneItemPosX = toInt(offset.x);
        gifts[i].oneItemPosY = toInt(offset.y);
    }
    return gifts;
}

} // namespace pelmora
