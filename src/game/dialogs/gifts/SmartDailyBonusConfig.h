#pragma once

#include <array>

namespace pelmora {

/// What one day of the daily bonus gives.
struct DailyReward {
    int diamond = 0;
    int bomb1 = 0;
    int bomb2 = 0;
    int bomb3 = 0;
};

/// The week of the daily bonus.
struct SmartDailyBonusConfig {
    static constexpr int DAYS = 7;
    static constexpr std::array<DailyReward, DAYS> CONFIG{
        {{.diamond = 2}, {.bomb1 = 1}, {.diamond = 3}, {.diamond = 4}, {.bomb2 = 1}, {.diamond = 5}, {.bomb3 = 1}}};
};

} // namespace pelmora
