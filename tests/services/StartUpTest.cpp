/*
 * Checks what start-up needs, measures and saves, and how it copes with missing parts. Tests call
 * boot() and init() separately when the device or the disk must change before the services read
 * it, and start() when it need not. Values written to the flushed data act as a save from an
 * earlier run. Leaving and returning matters as well: it retries failed saves and looks again at
 * the install time.
 */
#include "platform/native/AdNetwork.h"
#include "standins/StandInDevice.h"
#include "support/ServicesFixture.h"

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

using StartUp = ServicesFixture;

TEST_F(StartUp, NeedsAStageButNoConfiguration) {
    boot();
    EXPECT_THROW(OVMobileUtils::init(nullptr), std::invalid_argument);
    // A failed init() must leave the services unstarted, so that the valid call below still works.
    EXPECT_FALSE(OVMobileUtils::isStarted());

    OVMobileUtils::init(&display().overlay());
    EXPECT_EQ(OVMobileUtils::config().gameid, "test");
    EXPECT_EQ(OVMobileUtils::config().version, 100);
    EXPECT_TRUE(console.has("WARNING: gameid not configured!"));
    EXPECT_TRUE(console.has("WARNING: version not configured!"));
}

TEST_F(StartUp, MeasuresTheScreenAndItsBanner) {
    // Width and result are in pixels. At 480 dots per inch, 1920 pixels are 640 units of 1/160
    // inch; the banner is 50 units high, which makes 150 pixels. The other cases sit on the
    // borders: up to 400 units gives 32, up to 720 gives 50, and more gives 90.
    EXPECT_EQ(standardBannerHeight(1920, 480), 150);
    EXPECT_EQ(standardBannerHeight(400, 160), 32);
    EXPECT_EQ(standardBannerHeight(720, 160), 50);
    EXPECT_EQ(standardBannerHeight(721, 160), 90);

    boot({.width = 700, .height = 1000});
    init();
    EXPECT_FALSE(OVMobileUtils::TABLET());
    // The banner touches the lower edge: 928 and 72 make the full height of 1000.
    EXPECT_EQ(OVMobileUtils::BANNERAD_BOTTOM_RECT(), (Rect{0, 928, 700, 72}));

    boot({.width = 800, .height = 800});
    init();
    EXPECT_TRUE(OVMobileUtils::TABLET());
    // A square screen counts as landscape.
    EXPECT_EQ(OVMobileUtils::ORIENTATION(), OVMobileUtils::LANDSCAPE);
}

TEST_F(StartUp, SeedsAFreshStoreOnce) {
    boot();
    init();
    EXPECT_EQ(onDisk("firstlaunch"), true);
    EXPECT_EQ(onDisk("lastFullscreenAdTime").asReal(), INSTALL_TIME);
    EXPECT_EQ(onDisk("levelsversion"), 1500);
    EXPECT_TRUE(store().has("deviceToken"));
    EXPECT_FALSE(store().has("personalizedAdsConsent"));

    // The next boot reads this data. The saved version 1520 must survive, while the erased launch
    // time is filled in again from the file time, a day before the install time.
    store().flushed["levelsversion"] = 1520;
    store().flushed.erase("firstlaunchtime");
    storage->data().fileTime = INSTALL_TIME - DAY;
    boot();
    init();
    EXPECT_EQ(onDisk("firstlaunch"), false);
    EXPECT_EQ(onDisk("levelsversion"), 1520);
    EXPECT_EQ(onDisk("firstlaunchtime").asReal(), INSTALL_TIME - DAY);

    OVMobileUtils::clearSavedData();
    EXPECT_EQ(onDisk("firstlaunch"), true);
    EXPECT_EQ(onDisk("levelsversion"), 1500);
    EXPECT_FALSE(store().has("pendingPurchases"));
}

TEST_F(StartUp, TakesTheInstallTimeFromTheFolderOnlyWhenItHasOneAndAfterFiveMinutesAway) {
    start();
    EXPECT_EQ(onDisk("firstlaunch"), false);
    EXPECT_EQ(onDisk("firstlaunchtime").asReal(), INSTALL_TIME);

    storage->data().fileTime = INSTALL_TIME + DAY;
    // A folder time a day after the install changes nothing, even after an hour away.
    stayAway(HOUR);
    storage->data().fileTime = INSTALL_TIME - DAY;
    // One millisecond short of five minutes, so the earlier folder time is not looked at yet.
    stayAway(5 * MINUTE - 1);
    EXPECT_EQ(onDisk("firstlaunchtime").asReal(), INSTALL_TIME);
    stayAway(5 * MINUTE);
    EXPECT_EQ(onDisk("firstlaunchtime").asReal(), INSTALL_TIME - DAY);
}

TEST_F(StartUp, RetriesAFailedSaveOnLeaving) {
    start();
    store().failsToFlush = true;
    OVPurchases::setPayingUser();
    stayAway(SECOND);
    EXPECT_TRUE(console.has("Could not flush sSaveData on deactivate"));

    store().failsToFlush = false;
    stayAway(SECOND);
    // The paying state is not set a second time, so it must have stayed in memory after the failed
    // save.
    EXPECT_EQ(onDisk("payinguser"), true);
}

TEST_F(StartUp, KeepsTheDeviceIdAndCopesWithoutOne) {
    start();
    const auto id = OVMobileUtils::getDeviceID();
    ASSERT_TRUE(id);
    start();
    EXPECT_EQ(OVMobileUtils::getDeviceID(), id);

    // An id of nothing but zeros is treated as no id.
    standIns().device().setInfo(DeviceInfo{.uniqueId = "00000000"});
    EXPECT_EQ(OVMobileUtils::getDeviceID(), std::nullopt);
}

TEST_F(StartUp, RunsOnADeviceWithoutAnyOptionalService) {
    boot();
    NativeServices& native = *platform().native;
    // Only these five services are kept; the members left out fall back to their defaults. It has
    // to happen before init(), which starts with what it finds here.
    native = {native.device, native.applicationState, native.links, native.webViews, native.ads};
    standIns().device().setInfo(std::nullopt);
    init();
    configure("{}");
    OVMobileUtils::showPPAccept();
    OVMobileUtils::registerForNotifications();
    OVMobileUtils::registerLevelAchieved(30);
    OVMobileUtils::openStoreForRating();
    OVPurchases::purchaseProduct("pm_pack1");
    stayAway(HOUR);

    EXPECT_EQ(sheet(), nullptr);
    EXPECT_FALSE(OVMobileUtils::isRegisteredForNotifications());
    EXPECT_FALSE(OVPurchases::isIAPAvailable());
    EXPECT_EQ(OVMobileUtils::getDeviceModel(), std::nullopt);
}

} // namespace
} // namespace pelmora
