/*
 * Follows local and push notifications from permission and token to the schedule and to the
 * payload a player selects. Setup only fills the configuration, so a test can change the device
 * between boot() and init(), the point from which the services see it. Checks of saved values use
 * a second start() to show what outlives a run.
 */
#include "platform/Dates.h"
#include "standins/NotificationRecorder.h"
#include "standins/StandInDevice.h"
#include "support/ServicesFixture.h"

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

class Notification : public ServicesFixture {
protected:
    // Days and messages belong together by position, so "c" is due 33 days after scheduling.
    void SetUp() override { config.notifications = {true, "We miss you!", {1, 2, 33}, {"a", "b", "c"}}; }
};

TEST_F(Notification, TheSeriesIsReplacedAndKeepsTheClockTimeAcrossSummerTime) {
    start();
    // The offset drops from two hours to one ten days after the install. Only the notification 33
    // days ahead falls behind that change.
    host->time().setZone([](Milliseconds moment) { return moment < INSTALL_TIME + 10 * DAY ? 2 * HOUR : HOUR; });
    configure("{}");
    pass(DAY);
    config.notifications->title = "Come back";
    // Scheduling runs on 17 June at 12:00 local time, so days 1, 2 and 33 give 18 June, 19 June
    // and 20 July. The last stays at 12:00 although its offset is an hour smaller; adding 33 times
    // 24 hours would give 11:00. The old title must be gone, and cancelling the custom entry must
    // leave these three.
    OVMobileUtils::scheduleNotifications();
    OVMobileUtils::scheduleCustomNotification(0, "Custom", "");
    OVMobileUtils::cancelCustomNotification();

    std::vector<std::string> series;
    for (const LocalNotification& entry : standIns().notifications().scheduled()) {
        series.push_back(fmt::format("{} {} {} {}", entry.id, formatIsoLocal(entry.time), entry.title, entry.message));
    }
    EXPECT_THAT(series,
                ElementsAre("900 2025-06-18T12:00:00+02:00 Come back a", "901 2025-06-19T12:00:00+02:00 Come back b",
                            "902 2025-07-20T12:00:00+01:00 Come back c"));
}

TEST_F(Notification, TheTokenIsSavedAtOnceAndNeverLogged) {
    start();
    EXPECT_TRUE(OVMobileUtils::isRegisteredForNotifications());
    const std::string token = OVMobileUtils::getPushDeviceToken().value();
    EXPECT_EQ(onDisk("deviceToken"), token);
    start();
    EXPECT_EQ(OVMobileUtils::getPushDeviceToken(), token);
    EXPECT_FALSE(console.has(token));
}

TEST_F(Notification, ADenialStands) {
    boot();
    standIns().notifications().faults.deniesPermission = true;
    init();
    settle();
    start();
    OVMobileUtils::registerForNotifications();
    settle();
    EXPECT_FALSE(OVMobileUtils::isRegisteredForNotifications());
    EXPECT_EQ(OVMobileUtils::getPushDeviceToken(), std::nullopt);
}

TEST_F(Notification, WithPushOffTheLocalPermissionAloneCounts) {
    boot();
    standIns().device().setInfo(DeviceInfo{.osVersion = "4.4"});
    init();
    settle();
    EXPECT_FALSE(OVMobileUtils::isRegisteredForNotifications());
    OVMobileUtils::registerForNotifications();
    settle();
    // Registration here rests on the local permission, so it can be true while there is no push
    // token.
    EXPECT_TRUE(OVMobileUtils::isRegisteredForNotifications());
    EXPECT_EQ(OVMobileUtils::getPushDeviceToken(), std::nullopt);
}

TEST_F(Notification, ASelectedPushIsPassedOnWhenItIsJson) {
    std::vector<std::string> payloads;
    boot();
    // The handler goes in with init(), so the events may only be dispatched afterwards. "hello"
    // does not parse as JSON and is dropped.
    OVMobileUtils::init(&display().overlay(), &config, {}, {}, [&](const Value& v) { payloads.push_back(toJson(v)); });
    standIns().notifications().push().selectedEvent.dispatch({.payload = "hello"});
    standIns().notifications().push().selectedEvent.dispatch({.payload = R"({"a":1})"});
    EXPECT_THAT(payloads, ElementsAre(R"({"a":1})"));
}

} // namespace
} // namespace pelmora
