/*
 * Tests dates, JSON values and timers against a headless host whose clock and time zone the tests
 * control. Local dates depend on the zone set in that host, so a test sets the zone before it
 * formats or parses a local time.
 */
#include "headless/HeadlessHost.h"
#include "platform/Dates.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr Milliseconds HOUR = 3'600'000;

TEST(Dates, OneStrictParserReadsWhatTheWritersWrite) {
    HeadlessHost host;
    host.time().setZone([](Milliseconds) { return 2 * HOUR; });
    const Milliseconds moment = 1'710'003'900'000;
    EXPECT_EQ(formatIsoUtc(moment), "2024-03-09T17:05:00.000Z");
    EXPECT_EQ(formatIsoLocal(moment), "2024-03-09T19:05:00+02:00");
    // All three mean 17:05 UTC. Without a zone the text is local, so 19:05 loses the two hours set
    // above, and 13:35 at -03:30 gains three and a half.
    for (const char* text : {"2024-03-09T17:05:00.000Z", "2024-03-09T19:05", "2024-03-09T13:35:00-03:30"}) {
        EXPECT_EQ(parseIsoDate(text), moment) << text;
    }
    // A day that does not exist, hour 24, single digits, a blank in place of the T and trailing
    // characters are refused, not corrected.
    for (const char* text :
         {"", "2024-02-30", "2024-03-09T24:00", "2024-3-9", "2024-03-09 17:05", "2024-03-09T17:05Zx"}) {
        EXPECT_EQ(parseIsoDate(text), std::nullopt) << text;
    }
}

TEST(Dates, YesterdayIsOneDayLessAcrossADaylightSavingChange) {
    HeadlessHost host;
    const Milliseconds change = *parseIsoDate("2024-03-31T01:00Z");
    // The offset grows from one hour to two at 01:00 UTC, so 31 March lasts 23 hours here.
    host.time().setZone([change](Milliseconds moment) { return moment < change ? HOUR : 2 * HOUR; });
    // Only 22 h 20 min lie between these moments. Dividing the difference by 24 hours would give 0
    // days, so local days have to be compared.
    EXPECT_EQ(localDayOf(*parseIsoDate("2024-04-01T00:10")) - localDayOf(*parseIsoDate("2024-03-31T00:50")), 1);
    EXPECT_EQ(*parseIsoDate("2024-04-01") - *parseIsoDate("2024-03-31"), 23 * HOUR);
}

TEST(Value, KeepsItsTypesThroughJson) {
    const Value value = Value::Record{{"date", Date{2010}}, {"list", Value::List{1, 2.0, "x", nullptr, true}}};
    EXPECT_EQ(valueFromJson(toJson(value)), value);
    // A date is a type of its own and does not pass for a number.
    EXPECT_EQ(value["date"].asInt(), std::nullopt);
    EXPECT_TRUE(value["absent"]["deeper"].isNull());
    // The brackets match, but 500 levels of nesting are refused with an empty result.
    EXPECT_EQ(valueFromJson(std::string(500, '[') + std::string(500, ']')), std::nullopt);
}

TEST(Time, TimersFireEarliestFirstAndThoseTheySetWaitForTheNextFrame) {
    HeadlessHost host;
    std::string order;
    host.time().setTimeout(10, [&] { order += 'b'; });
    host.time().post([&] {
        // Although set after the 10 ms timer, this one is due earlier and runs first. The one it
        // posts in turn waits for the next frame, so a timer that keeps posting itself cannot hold
        // up a frame.
        order += 'a';
        host.time().post([&] { order += 'c'; });
    });
    // Cleared before any frame runs, so no x may appear in the order.
    host.time().clearTimeout(host.time().setTimeout(5, [&] { order += 'x'; }));
    host.runFrames(1);
    EXPECT_EQ(order, "ab");
    host.runFrames(1);
    EXPECT_EQ(order, "abc");
}

} // namespace
} // namespace pelmora
