/*
 * Checks when interstitial, rewarded and banner ads are shown, and how each request is answered.
 * The tests move the clock, hand over a configuration and act as the player by choosing on the
 * ad's sheet. An interstitial request made before the configuration arrives is held, so tests that
 * want an immediate answer configure first. Times in the save are compared with INSTALL_TIME,
 * which shows what restarts the interval between ads.
 */
#include "standins/HouseAds.h"
#include "support/ServicesFixture.h"

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

class Ads : public ServicesFixture {
protected:
    /// The answers so far to this one request.
    std::shared_ptr<std::vector<bool>> request(const std::string& placement = "interlevel") {
        // Shared with the callback, which may run long after this method returns, even when the
        // caller drops the result.
        auto answers = std::make_shared<std::vector<bool>>();
        OVMobileUtils::showFullscreenAd(placement, [answers](bool wasShown) { answers->push_back(wasShown); });
        return answers;
    }

    bool isAdShown(const std::string& placement = "interlevel") {
        const auto answers = request(placement);
        // Choosing succeeds only if an ad's sheet is open, and also closes it. Either way there
        // must be exactly one answer by now, and it must agree with what was on screen.
        const bool hasCard = standIns().sheets().choose(1);
        EXPECT_THAT(*answers, ElementsAre(hasCard));
        return hasCard;
    }

    void askForReward(bool defaultToRegular = false) {
        // Each callback adds its letter, so one string records both the outcomes and their order.
        OVMobileUtils::showRewardedAd([this] { results += "C"; }, [this] { results += "I"; },
                                      [this] { results += "F"; }, defaultToRegular);
    }

    HouseAds& network() { return standIns().ads(); }

    std::string results;
};

TEST_F(Ads, AreRefusedAtTheIntervalAndShownASecondLater) {
    boot();
    init();
    OVMobileUtils::setRemoteConfig({});
    for (int round = 0; round < 2; ++round) {
        // The interval must be exceeded, not just reached: refused at 180 seconds, shown at 181.
        // The second round shows that the ad just seen starts the count again. "dailybonus" is
        // refused even then, as this configuration has no rule for it.
        pass(180 * SECOND);
        EXPECT_FALSE(isAdShown());
        pass(SECOND);
        EXPECT_FALSE(isAdShown("dailybonus"));
        EXPECT_TRUE(isAdShown());
    }
}

TEST_F(Ads, FollowTheRuleOfTheirPlacement) {
    // One fitting network in the list is enough, while an unknown one alone or an empty list
    // refuses. An hour passes per case, so afterHours 100 is still far off in the fifth, while
    // afterHours 1 is met in the sixth.
    const std::pair<const char*, bool> cases[] = {
        {R"({"networks": [["xx", "en"]], "interval": 60})", true},
        {R"({"networks": [["xx"]]})", false},
        {R"({"networks": []})", false},
        {R"({"networks": [["en"]], "strategy": 0})", false},
        {R"({"networks": [["en"]], "afterHours": 100})", false},
        {R"({"networks": [["en"]], "afterHours": 1, "notonfirst": true})", true},
    };
    start();
    for (const auto& [rule, expected] : cases) {
        configure(fmt::format(R"({{"fsAds": {{"dailybonus": {}}}}})", rule));
        pass(HOUR);
        EXPECT_EQ(isAdShown("dailybonus"), expected) << rule;
    }

    start();
    OVMobileUtils::setRemoteConfig({});
    EXPECT_TRUE(isAdShown("dailybonus")) << "the table outlives a restart";
}

TEST_F(Ads, TheFirstLaunchCanBeSparedAndStillCountsAsAnAd) {
    boot();
    init();
    pass(HOUR);
    OVMobileUtils::setRemoteConfig(
        *valueFromJson(R"({"fsAds": {"interlevel": {"networks": [["en"]], "notonfirst": true}}})"));
    EXPECT_FALSE(isAdShown());
    // The spared ad is recorded as if shown, so the interval runs from this refusal.
    EXPECT_EQ(onDisk("lastFullscreenAdTime").asReal(), INSTALL_TIME + HOUR);
}

TEST_F(Ads, ComeAtTheirOwnPaceForThoseWhoWatchNoRewardedOnes) {
    start();
    configure(R"({"noRewDays": 1, "noRewInterval": 60})");
    pass(2 * DAY);
    EXPECT_TRUE(isAdShown());
    // After a day without rewarded ads the interval of 60 seconds applies, so 61 are enough where
    // the usual pace would need more than 180.
    pass(61 * SECOND);
    EXPECT_TRUE(isAdShown());
}

TEST_F(Ads, NoneComeDuringAPurchaseOrToThoseWhoPaid) {
    start();
    configure("{}");
    pass(HOUR);
    OVPurchases::purchaseProduct("pm_pack1");
    // An hour has passed, so only the open purchase can be the reason for this refusal.
    EXPECT_THAT(*request(), ElementsAre(false));
    choose(2);
    choose(1);

    config.paid = true;
    // Both kinds of ads are switched on here, yet having paid outweighs it; rewarded ads stay
    // available because the player asks for them.
    configure(R"({"fullscreenAds": 1, "bannerAds": 1})");
    OVMobileUtils::showNativeBannerAd(OVMobileUtils::BANNERAD_BOTTOM_RECT());
    EXPECT_FALSE(isAdShown());
    EXPECT_FALSE(network().banner());
    EXPECT_TRUE(OVMobileUtils::isRewardedAdAvailable());
}

TEST_F(Ads, AHeldRequestIsAnsweredOnceWhateverBecomesOfIt) {
    // Each entry is an event that ends the wait, with the answer it must bring. A second request,
    // for one, has the held one answered with false.
    const std::pair<Callback, bool> fates[] = {
        {[&] { configure("{}"); }, true},
        {[&] { OVMobileUtils::setRemoteConfig({}); }, true},
        {[&] { request(); }, false},
        {[&] { OVMobileUtils::disableFSAds(); }, false},
        {[&] { configure(R"({"fullscreenAds": 0})"); }, false},
        {[&] { config.noserver = true, stayAway(HOUR), config.noserver = false; }, false},
        {[&] { config.paid = true, configure("{}"); }, false},
    };
    for (const auto& [fate, expected] : fates) {
        start();
        pass(HOUR);
        const auto answers = request();
        settle();
        EXPECT_THAT(*answers, IsEmpty());
        fate();
        EXPECT_THAT(*answers, ElementsAre(expected));
        // One more configuration would answer the request again if it were still held.
        configure("{}");
        EXPECT_THAT(*answers, SizeIs(1));
    }
}

TEST_F(Ads, ARewardedAdEndsInOneOfThreeWaysAndOnlyAGrantResetsThePace) {
    start();
    askForReward();
    choose(2);
    // Turning the ad away leaves the time of the last reward untouched.
    EXPECT_EQ(onDisk("lastRewardedTime").asReal(), INSTALL_TIME);

    pass(HOUR);
    askForReward();
    choose(1);
    // A granted reward also moves the time of the last interstitial, so the next one has to wait.
    EXPECT_GT(onDisk("lastFullscreenAdTime").asReal(), INSTALL_TIME + HOUR);

    network().faults.losesRewardedAd = true;
    askForReward();
    settle();
    network().faults.hasNoRewardedAd = true;
    EXPECT_FALSE(OVMobileUtils::isRewardedAdAvailable());
    EXPECT_TRUE(OVMobileUtils::isRewardedAdAvailable(true));
    askForReward();
    askForReward(true);
    // In order: turned away (I), watched (C), lost on the way (F), none available (F), and a
    // regular ad in its place (C).
    EXPECT_EQ(results, "ICFFC");
    EXPECT_EQ(onDisk("rewardedCount"), 4);
}

TEST_F(Ads, TheFirstRewardsCanBePlainInterstitials) {
    start();
    configure(R"({"maxRewInts": 2})");
    for (int count = 0; count < 3; ++count) {
        askForReward();
    }
    // The first two requests complete without a choice; the third waits for one on its rewarded
    // ad, so no third letter appears.
    EXPECT_EQ(results, "CC");
}

TEST_F(Ads, TheBannerWaitsForTheConfigurationWhileItIsWanted) {
    start();
    OVMobileUtils::showNativeBannerAd(OVMobileUtils::BANNERAD_TOP_RECT());
    EXPECT_FALSE(network().banner());
    configure("{}");
    EXPECT_EQ(network().banner(), BannerPosition::Top);

    start();
    OVMobileUtils::showNativeBannerAd(OVMobileUtils::BANNERAD_BOTTOM_RECT());
    // Hiding must also cancel a banner that is still waiting, or the configuration would bring it
    // up.
    OVMobileUtils::hideNativeBannerAd();
    configure("{}");
    EXPECT_FALSE(network().banner());
}

TEST_F(Ads, TheBannerIsPolledTwelveTimesInARun) {
    for (const auto& [secondsInVain, isShown] : {std::pair(26, true), std::pair(31, false)}) {
        start();
        configure("{}");
        network().faults.hasNoBanner = true;
        // The first 31 seconds use up all polls, and hiding and showing starts a new run. After 26
        // seconds in vain some polls are left, so the banner still comes; after 31 none are, and
        // it stays away.
        for (const int seconds : {31, secondsInVain}) {
            OVMobileUtils::hideNativeBannerAd();
            OVMobileUtils::showNativeBannerAd(OVMobileUtils::BANNERAD_BOTTOM_RECT());
            host->run(seconds);
        }
        network().faults.hasNoBanner = false;
        host->run(10);
        EXPECT_EQ(network().banner().has_value(), isShown);
    }
}

} // namespace
} // namespace pelmora
