#pragma once

namespace pelmora {

struct PushSalesDiamondItemData;

/// The item that changed hands.
enum class EconomyItemType {
    DIAMONDS = 11,
    BOMB_SIMPLE = 21,
    BOMB_CROSS = 22,
    BOMB_COLOR = 23,
    KEY = 33,
    PRELEVEL_SIMPLE = 41,
    PRELEVEL_COLOR = 43,
};

/// Tells the cloud what the player spends, buys and is given.
class GameEconomy {
public:
    // TODO
    static void logGot(EconomyItemType /*itemType*/, int /*itemCount*/, int /*location*/) {}
    static void logBought(EconomyItemType /*itemType*/, int /*itemCount*/, int /*location*/) {}
    static void logBoughtPushSale(const PushSalesDiamondItemData& /*itemData*/, int /*location*/) {}
};

} // namespace pelmora
