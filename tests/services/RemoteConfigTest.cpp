/*
 * Covers what a remote configuration controls: update notices, the release of waiting ads,
 * fetching without a cloud, and sales. Ads asked for before a configuration has settled are held,
 * and the list of answers shows when they are let go. Most tests pass a configuration in directly,
 * while those for fetching set noserver and let init() request it. The sale tests then move the
 * clock to the edges of each period, counted from the install time or given as dates.
 */
#include "standins/StandInLinks.h"
#include "support/ServicesFixture.h"

#include <fstream>

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

class RemoteConfiguration : public ServicesFixture {
protected:
    void askForAd() {
        // The answer arrives through a callback, perhaps much later, so an empty list means that
        // the ad is still held.
        OVMobileUtils::showFullscreenAd("default", [this](bool wasShown) { answers.push_back(wasShown); });
    }

    std::vector<bool> answers;
};

TEST_F(RemoteConfiguration, ANewerVersionGoesToTheHandlerAndReleasesNothing) {
    std::vector<std::pair<int, bool>> updates;
    onUpdate = [&](int version, bool isForced) { updates.emplace_back(version, isForced); };
    start();
    askForAd();
    configure(R"({"version": 151, "reviewVersion": 151})");
    configure(R"({"version": 152, "forceupdate": true})");
    EXPECT_THAT(updates, ElementsAre(Pair(151, false), Pair(152, true)));
    // The game is version 150, so both configurations announce a newer one and the ad goes on
    // waiting. The handler takes the place of the alert, but calling it releases nothing.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(OVMobileUtils::showHiddenIAPs());

    // Version 150 is not newer, so the ad is answered at last. The review version also counts when
    // it is written as text.
    configure(R"({"version": 150, "reviewVersion": "150"})");
    EXPECT_THAT(answers, SizeIs(1));
    EXPECT_TRUE(OVMobileUtils::showHiddenIAPs());
}

TEST_F(RemoteConfiguration, WithoutAHandlerAnAlertOffersTheUpdate) {
    start();
    askForAd();
    configure(R"({"version": 151})");
    ASSERT_THAT(sheet()->options, ElementsAre("Update Now!", "Later"));
    // Putting the update off releases the ad; a forced update offers no such option.
    choose(2);
    EXPECT_THAT(answers, SizeIs(1));

    configure(R"({"version": 151, "forceupdate": true})");
    ASSERT_THAT(sheet()->options, ElementsAre("Update Now!"));
    choose(1);
    EXPECT_EQ(standIns().links().lastUrl(), "market://details?id=invalid.pelmora.game");
}

TEST_F(RemoteConfiguration, WithoutACloudItIsFetchedHourlyAndAFailureIsRetriedAfterTenMinutes) {
    const std::string url = "https://files.pelmora.invalid/scripts/android/config.php?gameid=pelmora&version=150";
    config.noserver = true;
    files[url] = {200, "<html>"};
    start();
    EXPECT_TRUE(console.has("Error parsing remote config: "));
    stayAway(9 * MINUTE);
    EXPECT_THAT(requests, ElementsAre(url));

    files[url] = {200, R"({"gamedata": {"a": 1}})"};
    // Nine and five minutes make 14 since the failed fetch, past the ten-minute wait. After this
    // success the wait is an hour, so 59 more minutes bring no third request.
    stayAway(5 * MINUTE);
    EXPECT_EQ(OVMobileUtils::getGameData()["a"], 1);
    stayAway(59 * MINUTE);
    EXPECT_THAT(requests, SizeIs(2));
}

TEST_F(RemoteConfiguration, ASilentServerHoldsAdsForThreeSeconds) {
    config.noserver = true;
    boot();
    // Every reply is delayed by a minute, far beyond the three seconds. The rule is set before
    // init() so that it already catches the first fetch.
    host->web().setInterceptor([](const WebRequest&) { return WebRouter::Fate{.delay = MINUTE}; });
    init();
    askForAd();
    host->run(2.9);
    EXPECT_THAT(answers, IsEmpty());
    host->run(0.2);
    // The hold ends with the answer false: the game goes on without an ad instead of waiting for
    // the server.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(RemoteConfiguration, NoShapeOfAnyKeyBreaksAnything) {
    const auto shapes = valueFromJson(R"([null, true, -1, 0, 1e300, "", "text", [], {}, [null], [[]], [[7], "en"], [{}],
        ["a", "b", "c"], ["a"], {"default": null}, {"default": {"networks": [[], 3], "interval": "x"}},
        {"default": {"networks": {}, "afterHours": []}}, {"start": 1, "end": []},
        [{"start": 0, "duration": 1e300, "repeat": 0}, {"start": -1e300, "duration": 1e300, "product": 4, "level": 1e99}]])");
    // An update handler keeps the version shapes from opening an alert that nobody here would
    // answer.
    onUpdate = [](int, bool) {};
    start();
    std::size_t requestCount = 0;
    for (const char* key : {"gamedata", "fsAds", "promoIDs", "promoGames", "iapsale", "iappush", "reviewVersion",
                            "maxRewInts", "noRewDays", "noRewInterval", "ppDate", "version", "forceupdate",
                            "levelsVersion", "bannerAds", "fullscreenAds"}) {
        // Each shape serves once as the whole configuration and once as the value of the key, and
        // the calls after it read the settings back. 16 keys and 20 shapes give 320 ad requests.
        for (const Value& shape : *shapes->asList()) {
            OVMobileUtils::setRemoteConfig(shape);
            OVMobileUtils::setRemoteConfig(Value::Record{{key, shape}});
            pass(HOUR);
            askForAd();
            ++requestCount;
            OVMobileUtils::getIAPSaleData();
            OVMobileUtils::getPromoImage();
            OVMobileUtils::showPromoGame();
            OVMobileUtils::showNativeBannerAd(OVMobileUtils::BANNERAD_BOTTOM_RECT());
            host->runFrames(2);
        }
    }
    // An ad held by a newer version is answered under a later configuration, so only the totals
    // are compared.
    EXPECT_EQ(answers.size(), requestCount);
    // Whatever the last shapes left in the saved data must not stop the next start.
    start();
}

TEST_F(RemoteConfiguration, TheDefaultOneSparesANewPlayerAndHasARecurringSale) {
    std::string text;
    // With a zero character as delimiter, which the text does not contain, the whole file is read
    // in one call.
    std::getline(std::ifstream(PELMORA_DEFAULT_CONFIG), text, '\0');
    start();
    OVMobileUtils::setRemoteConfig(valueFromJson(text).value()["config_android"]);
    pass(HOUR);
    askForAd();
    EXPECT_FALSE(OVMobileUtils::getIAPSaleData());
    pass(2 * DAY);
    askForAd();
    EXPECT_THAT(answers, ElementsAre(false, true));
    pass(14 * DAY);
    EXPECT_EQ(OVMobileUtils::getIAPSaleData().value().price, "$2.99");
}

using Sale = ServicesFixture;

TEST_F(Sale, APushSaleRunsByTheDaysSinceInstallForThoseWhoNeverPaid) {
    start();
    configure(R"({"iappush": [{"start": 0, "duration": 1, "product": "pm_starter", "level": "7"},
                              {"start": 3, "repeat": 7, "duration": 2, "product": "pm_pack1"}]})");
    const auto productAt = [this](double day) {
        // The target day counts from the install, so the difference can be negative and the clock
        // may also run backwards, as from day 12 to day 3 below.
        pass(INSTALL_TIME + toInt<Milliseconds>(day * DAY) - host->time().now());
        return OVMobileUtils::getIAPSaleData().value_or(SaleData{}).product;
    };
    EXPECT_EQ(productAt(20.0 / 24), "pm_starter");
    const SaleData sale = OVMobileUtils::getPushSaleData().value();
    // Times are in minutes: 20 hours have passed, which is 1200, and 4 of the 24 remain, which is
    // 240.
    EXPECT_NEAR(sale.timepassed, 1200, 0.001);
    EXPECT_NEAR(sale.timeremaining, 240, 0.001);
    EXPECT_EQ(sale.level, 7);

    start();
    // The second entry runs from day 3 to 5 and again from 10 to 12. The start belongs to the
    // period and the end does not, so 3.0 and 10.0 are in while 5.0 and 12.0 are out.
    for (const double day : {1.25, 2.9, 5.0, 7.5, 12.0}) {
        EXPECT_EQ(productAt(day), "") << day;
    }
    for (const double day : {3.0, 4.9, 10.0}) {
        EXPECT_EQ(productAt(day), "pm_pack1") << day;
    }
    OVPurchases::setPayingUser();
    EXPECT_EQ(productAt(10), "");
}

TEST_F(Sale, ADealRunsStrictlyBetweenItsDatesAndEndsWithTheNextConfiguration) {
    const std::string dates = R"("start": "2025-06-16T09:00:00Z", "end": "2025-06-16T13:00:00+02:00")";
    start();
    OVPurchases::setPayingUser();
    configure(R"({"iapsale": {"allusers": false, )" + dates + "}}");
    // The sale is not for all users and this player has paid. Without the key, as below, paying
    // players get the deal too.
    EXPECT_FALSE(OVMobileUtils::getIAPDealData());

    configure(R"({"iapsale": {)" + dates + "}}");
    // 13:00 at two hours ahead of UTC is 11:00 UTC, exactly an hour after the install time. At
    // that moment the deal is over; a minute earlier one minute remains.
    pass(INSTALL_TIME + HOUR - host->time().now());
    EXPECT_FALSE(OVMobileUtils::getIAPDealData());
    pass(-MINUTE);
    EXPECT_EQ(OVMobileUtils::getIAPSaleData().value().timeremaining, 1);

    configure("{}");
    EXPECT_FALSE(OVMobileUtils::getIAPSaleData());
}

TEST_F(Sale, TheAlertComesEveryThreeHoursAndLeadsToTheStore) {
    start();
    configure(R"({"iappush": [{"start": 0, "duration": 1, "product": "pm_starter"}]})");
    EXPECT_TRUE(OVMobileUtils::tryToShowIAPSaleDialog());
    choose(1);
    EXPECT_EQ(sheetTitle(), "Test store");
    EXPECT_FALSE(OVMobileUtils::tryToShowIAPSaleDialog());
    // The sale lasts a full day, so three hours later it still runs and only the waiting time has
    // ended.
    pass(3 * HOUR);
    EXPECT_TRUE(OVMobileUtils::tryToShowIAPSaleDialog());
}

} // namespace
} // namespace pelmora
