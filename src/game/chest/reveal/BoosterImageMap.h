#pragma once

#include "game/app/GamePlayConfig.h"

#include <string>
#include <string_view>

namespace pelmora {

/// Gives each kind of prize its picture in the common atlas.
struct BoosterImageMap {
    static std::string getImage(std::string_view byName) {
        for (const char* known : {GamePlayConfig::BONUS_BOMB2, GamePlayConfig::BONUS_BOMB3, GamePlayConfig::DIAMONDS}) {
            if (byName == known) {
                return known;
            }
        }
        return GamePlayConfig::BONUS_BOMB1;
    }
};

} // namespace pelmora
