/*
 * Splits the milliseconds left into the parts of a countdown, then joins the parts of the latest
 * update into text.
 */
#include "game/ui/timers/TimerData.h"

#include "base/Text.h"
#include "game/app/GamePlayConfig.h"
#include "game/ui/Language.h"

#include <fmt/format.h>

namespace pelmora {

void TimerData::updateData(Milliseconds timeDifference) {
    // Once set it stays, so a later update with time left still prints zeros.
    _isTimeExpired = _isTimeExpired || timeDifference < 0;
    const std::int64_t allSeconds = std::max<Milliseconds>(timeDifference, 0) / 1000;
    seconds = allSeconds % 60;
    minutes = allSeconds / 60 % 60;
    hours = allSeconds / 3600;
    days = 0;
    // With a minimum of three, 71 hours stay 71 and 73 become 3 days and 1 hour.
    if (hours / 24 >= GamePlayConfig::MIN_DAY_COUNT_IN_TIMER) {
        days = hours / 24;
        hours %= 24;
    }
}

std::string TimerData::getFormattedTime() const {
    const std::string dayPart =
        days > 0 ? fmt::format("{}{} ", days, toUpper(Language::getText(Language::DAY_SHORT))) : "";
    return dayPart + (_isTimeExpired ? "00:00:00" : fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds));
}

} // namespace pelmora
