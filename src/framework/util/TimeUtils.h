#pragma once

#include "base/Numbers.h"

namespace pelmora {
class Value;
}

/// Units of time, the texts of timers, and calendar comparisons. Dates are moments, read in local time.
namespace pelmora::TimeUtils {

constexpr Milliseconds MINUTE = 60'000;
constexpr Milliseconds HOUR = 60 * MINUTE;
constexpr Milliseconds DAY = 24 * HOUR;

constexpr double msToSeconds(double ms) {
    return ms / 1000;
}

constexpr double msToMinutes(double ms) {
    return ms / MINUTE;
}

constexpr double msToHours(double ms) {
    return ms / HOUR;
}

constexpr double secondsToDays(double seconds) {
    return seconds / 86400;
}

constexpr double secondsToMs(double seconds) {
    return seconds * 1000;
}

constexpr double minutesToSeconds(double minutes) {
    return minutes * 60;
}

constexpr double minutesToMs(double minutes) {
    return minutes * MINUTE;
}

constexpr double hoursToSeconds(double hours) {
    return hours * 3600;
}

constexpr double hoursToMinutes(double hours) {
    return hours * 60;
}

constexpr double hoursToMS(double hours) {
    return hours * HOUR;
}

constexpr double daysToMinutes(double days) {
    return days * 1440;
}

constexpr double daystoMs(double days) {
    return days * DAY;
}

/// A count of frames as "mm:ss", rounded to the second. Minutes are not capped: "100:00".
std::string getTimeString(int index, double fps);
std::string getTimeStringFromSeconds(int seconds);

/// "9:5:3"
std::string getNowTime();

/// The two largest units of a duration, each followed by its word: "2d 5h", "4m 10s".
std::string formatTimeMs(double ms, std::string_view dayLng, std::string_view hourLng, std::string_view minLng,
                         std::string_view secLng);

/// Calendar days, negative when the second date is the earlier.
double getDaysBetween(Milliseconds first, Milliseconds second);

/// Milliseconds between the two dates' whole seconds.
double getTimeBetween(Milliseconds first, Milliseconds second);

/// Whether the second date's year, month or day of the month is the greater, each compared alone.
bool isNextDay(Milliseconds first, Milliseconds second);
bool isTheSameDays(Milliseconds first, Milliseconds second);

/// Finds "2024-03-09T17:05:00.000Z" in a text and reads it as local time, in spite of the "Z".
std::optional<Milliseconds> ParseDateStringToDate(std::string_view utcParseString);

/// Reads {"__type": "Date", "iso": ...}.
std::optional<Milliseconds> parseObjectToDate(const Value& object);

} // namespace pelmora::TimeUtils
