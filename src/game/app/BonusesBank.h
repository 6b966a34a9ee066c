#pragma once

#include "base/EventSender.h"

namespace pelmora {

struct OneChestData;

/// The door to the player's boosters and diamonds, with the events that the counters on screen follow. It never writes
/// the save: whoever changes a count calls `appData().write()`.
class BonusesBank : public Object {
public:
    static constexpr int Bomb1Id = 1; ///< The bomb.
    static constexpr int Bomb2Id = 2; ///< The cross bomb.
    static constexpr int Bomb3Id = 3; ///< The colour bomb.

    EventSender<BonusesBank, int> EventBombsChanged{this}; ///< Carries the booster id.
    EventSender<BonusesBank> diamondChanged{this};
    EventSender<BonusesBank> decreasingDiamondEvent{this}; ///< Sent while the old balance still stands.

    // The stocks themselves, to read and to change. A change sends nothing: see `updateBombCount`.
    static int& bomb1Count();
    static int& bomb2Count();
    static int& bomb3Count();
    static int& bombCount(int boosterId);
    static int getAllBombCount();

    /// Credits an opened chest, silently: the counters follow when its reward lands on them.
    static void addBoostersByConfig(const OneChestData& chestConfig);

    [[nodiscard]] int diamondCount() const;
    void setDiamondCount(int count);

    /// The part of the balance that the cloud has not been told of.
    [[nodiscard]] int extraDiamondCount() const;
    void setExtraDiamondCount(int count);

    /// A gain, which goes to both counts.
    void addDiamonds(int count);

    void updateBombCount(int boosterId) { EventBombsChanged.dispatch(boosterId); }
    void updateDiamondsCount() { diamondChanged.dispatch(); }
};

} // namespace pelmora
