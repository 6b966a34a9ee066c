#pragma once

namespace pelmora {

struct PushSalesDiamondItemData;

/// The item that changed hands; in a spend, what was paid.
enum class EconomyItemType {
    DIAMONDS = 11,
    BOMB_SIMPLE = 21,
    BOMB_CROSS = 22,
    BOMB_COLOR = 23,
    KEY = 33,
    PRELEVEL_SIMPLE = 41,
    PRELEVEL_COLOR = 43,
};

/// What a spend bought.
enum class PItemType {
    NONE = 0,
    DIAMONDS = 11,
    BOMB_SIMPLE = 21,
    BOMB_CROSS = 22,
    BOMB_COLOR = 23,
    PRELEVEL_SIMPLE = 41,
    PRELEVEL_COLOR = 43,
    CHEST11 = 51, ///< Bronze.
    CHEST12 = 52,
    CHEST13 = 53,
    CHEST21 = 61, ///< Silver.
    CHEST22 = 62,
    CHEST23 = 63,
    CHEST31 = 71, ///< Gold.
    CHEST32 = 72,
    CHEST33 = 73,
    CONTINUE = 81,
};

/// Tells the cloud what the player spends, buys and is given. A location is an id of `Locations`.
class GameEconomy {
public:
    enum class Action {
        SPENT = 1,  ///< Paid with diamonds or keys.
        BOUGHT = 2, ///< Paid with money.
        GOT = 3,    ///< Free.
    };

    GameEconomy() = delete;

    static void logSpent(EconomyItemType itemType, int itemCount, PItemType pItemType, int pItemCount, int location);
    static void logBought(EconomyItemType itemType, int itemCount, int location);
    static void logGot(EconomyItemType itemType, int itemCount, int location);

    /// One record for each kind of booster in a bundle.
    static void logBoughtPushSale(const PushSalesDiamondItemData& itemData, int location);
};

} // namespace pelmora
