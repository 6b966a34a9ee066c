/*
 * Reads and changes the booster and diamond counts directly in `appData()` and keeps no copy, so
 * the accessors here work on the same numbers. Booster counts are handed out as references that a
 * caller can write through. The diamond balance has a setter instead, because a change made there
 * sends events.
 */
#include "game/app/BonusesBank.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/chest/OneChestData.h"

#include <fmt/format.h>

namespace pelmora {

int& BonusesBank::bomb1Count() {
    return appData().bomb1Count;
}

int& BonusesBank::bomb2Count() {
    return appData().bomb2Count;
}

int& BonusesBank::bomb3Count() {
    return appData().bomb3Count;
}

int& BonusesBank::bombCount(int boosterId) {
    switch (boosterId) {
    case Bomb1Id:
        return bomb1Count();
    case Bomb2Id:
        return bomb2Count();
    case Bomb3Id:
        return bomb3Count();
    default:
        throw std::out_of_range(fmt::format("no booster has the id {}", boosterId));
    }
}

int BonusesBank::getAllBombCount() {
    return bomb1Count() + bomb2Count() + bomb3Count();
}

void BonusesBank::addBoostersByConfig(const OneChestData& chestConfig) {
    // A negative amount counts as 0, so a chest can add but not take: 3 adds 3, and -2 leaves the
    // stock as it was.
    bomb1Count() += std::max(0, chestConfig.bomb1);
    bomb2Count() += std::max(0, chestConfig.bomb2);
    bomb3Count() += std::max(0, chestConfig.bomb3);
    appData().diamondCount += std::max(0, chestConfig.diamonds);
    appData().extraDiamondCount += std::max(0, chestConfig.diamonds);
}

int BonusesBank::diamondCount() const {
    return appData().diamondCount;
}

void BonusesBank::setDiamondCount(int count) {
    // Going from 10 to 4 sends both events, and the first finds 10 still readable. Going from 10
    // to 10 or 12 sends only `diamondChanged`.
    if (count < diamondCount()) {
        decreasingDiamondEvent.dispatch();
    }
    appData().diamondCount = count;
    diamondChanged.dispatch();
}

int BonusesBank::extraDiamondCount() const {
    return appData().extraDiamondCount;
}

void BonusesBank::setExtraDiamondCount(int count) {
    appData().extraDiamondCount = count;
}

void BonusesBank::addDiamonds(int count) {
    // The extra count is raised first, so that listeners of `diamondChanged` find both counts up
    // to date.
    setExtraDiamondCount(extraDiamondCount() + count);
    setDiamondCount(diamondCount() + count);
}

} // namespace pelmora
