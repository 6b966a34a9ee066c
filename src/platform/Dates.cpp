/*
 * Converts between moments, calendar fields and ISO texts. Local time is UTC arithmetic on a
 * moment shifted by the platform's offset, so the local functions need a running host's clock and
 * the UTC ones do not. Parsing runs one DateReader over the text from front to back; it remembers
 * the first bad field, and the verdict is asked once at the end.
 */
#include "platform/Dates.h"

#include "platform/Platform.h"
#include "platform/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace pelmora {

namespace {

namespace chrono = std::chrono;

constexpr Milliseconds MINUTE = 60'000;

// The years 1 to 9999: a moment from a damaged file must not overflow the calendar.
constexpr Milliseconds EARLIEST = -62'135'596'800'000;
constexpr Milliseconds LATEST = 253'402'300'799'999;

// Clamps before asking for the offset, so the platform is never asked about a moment outside the
// calendar. The result is no longer a true moment: only its calendar fields mean anything.
Milliseconds shiftedToLocal(Milliseconds moment) {
    moment = std::clamp(moment, EARLIEST, LATEST);
    return moment + platform().time->utcOffset(moment);
}

std::string formatToSeconds(const CalendarTime& t) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

/// Takes the fields of a date off the front of a text and remembers whether all were well formed.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    // A missing mark takes nothing and is no error by itself, which lets callers probe for
    // optional parts.
    bool skip(char mark) {
        const bool isThere = _rest.starts_with(mark);
        _rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    // Takes exactly the given count of digits. After the first fault it takes no more, so
    // takeDigit() never runs on an empty text. Only the upper limit is checked here; a month or
    // day of 0 is left to the calendar check in parseIsoDate().
    int number(int digits, int max) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            _isGood = _isGood && atDigit();
            value = value * 10 + (_isGood ? takeDigit() : 0);
        }
        _isGood = _isGood && value <= max;
        return value;
    }

    int twoDigitsAfter(char mark, int max) {
        _isGood = skip(mark) && _isGood;
        return number(2, max);
    }

    // Needs at least one digit and cuts off after the third: "5" gives 500, and "1234" gives 100 +
    // 20 + 3 = 123. By the fourth digit the weight has become 0, so further digits are consumed
    // without effect.
    int thousandths() {
        int value = number(1, 9) * 100;
        for (int weight = 10; atDigit(); weight /= 10) {
            value += takeDigit() * weight;
        }
        return value;
    }

    [[nodiscard]] bool hasReadAll() const { return _isGood && _rest.empty(); }

private:
    [[nodiscard]] bool atDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int takeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _isGood = true;
};

// Without a sign there is no offset and nothing is consumed, so stray characters are still there
// for hasReadAll() to refuse. The colon is optional: "+01:30" and "+0130" both give 90 minutes, or
// 5,400,000.
std::optional<Milliseconds> readOffset(DateReader& reader) {
    if (reader.skip('Z')) {
        return 0;
    }
    const int sign = reader.skip('+') ? 1 : reader.skip('-') ? -1 : 0;
    if (sign == 0) {
        return std::nullopt;
    }
    const int hours = reader.number(2, 23);
    reader.skip(':');
    return sign * MINUTE * (hours * 60 + reader.number(2, 59));
}

} // namespace

CalendarTime utcTimeOf(Milliseconds moment) {
    const chrono::sys_time<chrono::milliseconds> time{chrono::milliseconds(std::clamp(moment, EARLIEST, LATEST))};
    // Rounds down, not towards zero, so that the clock part is never negative before 1970: moment
    // -1 is 1969-12-31 at 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count()),
            static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

CalendarTime localTimeOf(Milliseconds moment) {
    return utcTimeOf(shiftedToLocal(moment));
}

// Counts from the first of the month, which is what lets the day overflow: 32 January becomes 1
// February. The month has no such slack and must be 1 to 12.
Milliseconds momentOfUtc(const CalendarTime& time) {
    const chrono::sys_days firstOfMonth = chrono::year(time.year) / time.month / 1;
    const auto moment = firstOfMonth + chrono::days(time.day - 1) + chrono::hours(time.hour) +
                        chrono::minutes(time.minute) + chrono::seconds(time.second) +
                        chrono::milliseconds(time.millisecond);
    return moment.time_since_epoch().count();
}

Milliseconds momentOfLocal(const CalendarTime& time) {
    // The offset depends on the moment sought; a second round settles it near a daylight-saving change.
    const Milliseconds asUtc = momentOfUtc(time);
    // Example: the offset goes from +1 to +2 hours at 01:00 UTC, and 01:30 local is sought. Read
    // as UTC, 01:30 gives +2 and the guess 23:30 the day before; the offset there is +1, which
    // gives the right 00:30 UTC.
    return asUtc - platform().time->utcOffset(asUtc - platform().time->utcOffset(asUtc));
}

std::int64_t localDayOf(Milliseconds moment) {
    // Rounding down puts moments before 1970 on negative days: -1 is day -1, not day 0.
    return chrono::floor<chrono::days>(chrono::milliseconds(shiftedToLocal(moment))).count();
}

std::string formatIsoUtc(Milliseconds moment) {
    const CalendarTime time = utcTimeOf(moment);
    return fmt::format("{}.{:03}Z", formatToSeconds(time), time.millisecond);
}

std::string formatIsoLocal(Milliseconds moment) {
    const Milliseconds minutes = platform().time->utcOffset(std::clamp(moment, EARLIEST, LATEST)) / MINUTE;
    // The sign comes from the whole offset, since the hours alone would lose it: -30 minutes gives
    // "-00:30".
    return fmt::format("{}{}{:02}:{:02}", formatToSeconds(localTimeOf(moment)), minutes < 0 ? '-' : '+',
                       std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::optional<Milliseconds> parseIsoDate(std::string_view text) {
    DateReader reader(text);
    CalendarTime time;
    time.year = reader.number(4, 9999);
    time.month = reader.twoDigitsAfter('-', 12);
    time.day = reader.twoDigitsAfter('-', 31);
    std::optional<Milliseconds> offset;
    if (reader.skip('T')) {
        time.hour = reader.number(2, 23);
        time.minute = reader.twoDigitsAfter(':', 59);
        if (reader.skip(':')) {
            time.second = reader.number(2, 59);
            time.millisecond = reader.skip('.') ? reader.thousandths() : 0;
        }
        offset = readOffset(reader);
    }
    // The calendar check catches what the field limits let through, such as 30 February or month
    // 0. It must come before the conversions below, which rely on a valid month.
    if (!reader.hasReadAll() || !(chrono::year(time.year) / time.month / time.day).ok()) {
        return std::nullopt;
    }
    // A written offset is subtracted: 18:05 at +01:00 is 17:05 UTC. A bare date has none and means
    // local midnight.
    return offset ? momentOfUtc(time) - *offset : momentOfLocal(time);
}

} // namespace pelmora
