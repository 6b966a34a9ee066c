#pragma once

#include "base/Numbers.h"

#include <optional>
#include <string>
#include <string_view>

// Calendar dates and their texts. "Local" is the device's time zone, as the platform tells it.

namespace pelmora {

/// A moment as a calendar and a clock show it.
struct CalendarTime {
    int year = 1970;
    int month = 1; ///< From 1.
    int day = 1;   ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4; ///< 0 is Sunday. Ignored on the way to a moment.
};

CalendarTime utcTimeOf(Milliseconds moment);
CalendarTime localTimeOf(Milliseconds moment);

/// Days, hours and smaller fields may overflow into the next larger one.
Milliseconds momentOfUtc(const CalendarTime& time);
Milliseconds momentOfLocal(const CalendarTime& time);

/// The local calendar date as days since 1970-01-01: yesterday is always one less.
std::int64_t localDayOf(Milliseconds moment);

/// "2024-03-09T17:05:00.000Z"
std::string formatIsoUtc(Milliseconds moment);

/// "2024-03-09T18:05:00+01:00"
std::string formatIsoLocal(Milliseconds moment);

/// Reads "2024-03-09", optionally followed by "T18:05", seconds, a fraction, and "Z" or an offset. Without the last it
/// is local time. Anything else, and any date that does not exist, gives nothing.
std::optional<Milliseconds> parseIsoDate(std::string_view text);

} // namespace pelmora
