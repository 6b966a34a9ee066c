#pragma once

#include "game/screens/Screen.h"

namespace pelmora {

/// The level map.
class LevelPack : public Screen {
public:
    // TODO
    explicit LevelPack(bool /*moving*/ = false, bool /*isFinalLevel*/ = false, int /*fromLevel*/ = -1)
        : Screen(ScreenNames::LEVEL_MAP) {}

    void updateElements() {}
};

} // namespace pelmora
