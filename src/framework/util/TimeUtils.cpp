/*
 * Turns durations into text, compares moments and reads dates from strings and objects. Moments
 * are in milliseconds; the day comparisons go through the local calendar, so their answers depend
 * on the time zone. Reading gives no value when the input does not have the expected shape.
 */
#include "framework/util/TimeUtils.h"

#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "platform/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pelmora::TimeUtils {

namespace {

std::string twoDigits(int number) {
    return fmt::format("{}{}", number < 10 ? "0" : "", number);
}

/// '#' stands for a digit and '?' for any sign.
constexpr std::string_view DATE_PATTERN = "####-##-##T##:##:##?###Z";

bool fitsPattern(char letter, char pattern) {
    return pattern == '#' ? letter >= '0' && letter <= '9' : pattern == '?' || pattern == letter;
}

} // namespace

std::string getTimeString(int index, double fps) {
    // Rounds to the nearest second: 100 frames at 30 per second are 3.33, shown as "00:03".
    return getTimeStringFromSeconds(toInt(std::floor(index / fps + 0.5)));
}

std::string getTimeStringFromSeconds(int seconds) {
    // Minutes are not wrapped into hours, so 3725 seconds give "62:05".
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string getNowTime() {
    const CalendarTime now = localTimeOf(platform().time->now());
    return fmt::format("{}:{}:{}", now.hour, now.minute, now.second);
}

std::string formatTimeMs(double ms, std::string_view dayLng, std::string_view hourLng, std::string_view minLng,
                         std::string_view secLng) {
    const auto total = toInt<Milliseconds>(ms);
    // A part with a count of zero vanishes together with its blank. With the words "d" and "h",
    // 90000000 ms give "1d 1h", and exactly 24 hours give "1d".
    const auto part = [](Milliseconds count, std::string_view word, const char* before = "", const char* after = "") {
        return count > 0 ? fmt::format("{}{}{}{}", before, count, word, after) : std::string();
    };
    if (total >= DAY) {
        return part(total / DAY, dayLng) + part(total % DAY / HOUR, hourLng, " ");
    }
    if (total >= HOUR) {
        return part(total / HOUR, hourLng) + part(total % HOUR / MINUTE, minLng, " ");
    }
    return part(total / MINUTE, minLng, "", " ") + part(total % MINUTE / 1000, secLng);
}

double getDaysBetween(Milliseconds first, Milliseconds second) {
    // Counts changes of date, not spans of 24 hours: 23:59 to 00:01 the next day is 1, and an
    // earlier `second` gives a negative number.
    return static_cast<double>(localDayOf(second) - localDayOf(first));
}

double getTimeBetween(Milliseconds first, Milliseconds second) {
    // Both moments lose their milliseconds before the subtraction, so 1999 and 2001 lie 1000
    // apart.
    const auto wholeSeconds = [](Milliseconds moment) { return moment - utcTimeOf(moment).millisecond; };
    return static_cast<double>(wholeSeconds(second) - wholeSeconds(first));
}

bool isNextDay(Milliseconds first, Milliseconds second) {
    const CalendarTime from = localTimeOf(first);
    const CalendarTime to = localTimeOf(second);
    return to.year > from.year || to.month > from.month || to.day > from.day;
}

bool isTheSameDays(Milliseconds first, Milliseconds second) {
    return localDayOf(first) == localDayOf(second);
}

std::optional<Milliseconds> ParseDateStringToDate(std::string_view utcParseString) {
    // The pattern may lie anywhere in the text, and the first match counts. It tests the shape
    // alone, so a month of 99 also fits.
    const auto match = std::ranges::search(utcParseString, DATE_PATTERN, fitsPattern);
    if (match.empty()) {
        return std::nullopt;
    }
    const std::string_view text(match.begin(), match.end());
    const auto field = [&](std::size_t start, std::size_t length) { return parseInt(text.substr(start, length)); };
    return momentOfLocal(
        {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2), field(20, 3)});
}

std::optional<Milliseconds> parseObjectToDate(const Value& object) {
    const auto iso = object["iso"].asText();
    return iso && object["__type"].asText() == "Date" ? parseIsoDate(*iso) : std::nullopt;
}

} // namespace pelmora::TimeUtils
