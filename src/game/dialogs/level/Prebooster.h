#pragma once

#include "game/app/AppData.h"
#include "game/cloud/GameEconomy.h"

namespace pelmora {

/// One of the two boosters that the player can take into a level.
struct Prebooster {
    static constexpr int BOMB = 1;
    static constexpr int COLOR_BOMB = 2;

    int kind;
    const char* itemName; ///< Its row of `BoosterData`.
    const char* iconMovie;
    const char* toggleMovie;
    const char* titleKey;
    const char* nameKey;
    PItemType paidItemType;
    int SavedData::*stockField;
    bool AppData::*choiceField;

    static const Prebooster& ofKind(int kind);
    static void clearChoices();

    [[nodiscard]] int& stock() const;
    [[nodiscard]] bool& isChosen() const;
};

} // namespace pelmora
