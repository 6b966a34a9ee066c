/*
 * Tests the game's own promotions: fetching and caching their pictures, showing an icon or an
 * interstitial, and counting impressions. A configuration pairs game names with ids by position;
 * the name leads to the picture files and the id to the impression and store addresses. The
 * recorded requests and the last opened link show what went out, so tests clear the requests
 * before the step they measure.
 */
#include "standins/HouseAds.h"
#include "standins/StandInLinks.h"
#include "support/ServicesFixture.h"

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

const std::string STATICS = "https://files.pelmora.invalid/";
const std::string QUERY = "?pid=af_cross_promotion&af_siteid=pelmora&c=pelmora";

/// As much of a PNG as a host that draws nothing reads: a square with this side.
std::string pictureOfSize(char side) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literals; as plain character pointers the text
    // would end at the first of them.
    return "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0"s + side + "\0\0\0"s + side + "\x08\x06\0\0\0\0\0\0\0"s;
}

class Promotion : public ServicesFixture {
protected:
    /// One game with only an icon, and one with only an interstitial.
    void promoteTwoGames() {
        files[STATICS + "cats.png"] = {200, pictureOfSize(10)};
        files[STATICS + "dogs.png"] = {200, "<html>"};
        files[STATICS + "dogs_phone_portrait.jpg"] = {200, pictureOfSize(20)};
        start();
        // Drops what start() itself requested, so that only the downloads of the promotion are
        // counted.
        requests.clear();
        configure(R"({"promoGames": ["cats", "cats", "dogs"], "promoIDs": ["c.id", "c.id", "d.id"]})");
    }
};

TEST_F(Promotion, PicturesAreKeptForAWeek) {
    storage->data().fileTime = INSTALL_TIME;
    promoteTwoGames();
    // Two games with two pictures each make four requests, so the repeated "cats" is fetched once.
    // Only the replies that are pictures are kept on disk.
    EXPECT_THAT(requests, SizeIs(4));
    EXPECT_THAT(storage->data().files, ElementsAre(Key("promo_cats.png"), Key("promo_dogs_fs.png")));

    pass(6 * DAY);
    promoteTwoGames();
    EXPECT_THAT(requests, Not(Contains(STATICS + "cats.png")));
    // Several picks in a row must all give the cats icon, 10 wide, since dogs has none to offer.
    for (int pick = 0; pick < 8; ++pick) {
        EXPECT_EQ(OVMobileUtils::getPromoImage()->width(), 10);
    }

    // The pictures are now eight days old, past the week; at six days the saved icon was still
    // used.
    pass(2 * DAY);
    promoteTwoGames();
    EXPECT_THAT(requests, Contains(STATICS + "cats.png"));
}

TEST_F(Promotion, UnsafeOrUnpairedNamesReachNoFileOrAddress) {
    start();
    // Names become part of file names and addresses, so those with slashes, double dots or a
    // question mark and the empty one are dropped. "fine" falls with its sixth id, "6&x=y", which
    // would add a field to the query, and "no_id" has no seventh id.
    configure(R"({"promoGames": ["../save", "a/b", "a..b", "a?b", "", "fine", "no_id"],
                  "promoIDs": ["1", "2", "3", "4", "5", "6&x=y"]})");
    EXPECT_EQ(OVMobileUtils::getPromoImage(), nullptr);
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(Promotion, AnInterstitialStandsInForAnAdAndCountsTheGameShown) {
    promoteTwoGames();
    requests.clear();
    OVMobileUtils::getPromoImage();
    EXPECT_THAT(requests, IsEmpty()) << "nothing is counted before the privacy policy is accepted";

    OVMobileUtils::showPPAccept();
    choose(1);
    OVMobileUtils::showNativeBannerAd(OVMobileUtils::BANNERAD_BOTTOM_RECT());
    standIns().ads().faults.hasNoInterstitial = true;
    pass(HOUR);
    bool wasShown = false;
    OVMobileUtils::showFullscreenAd("gameover", [&](bool answer) { wasShown = answer; });

    EXPECT_TRUE(wasShown);
    // The impression carries d.id because dogs is the game with an interstitial picture, even
    // though cats comes first in the list.
    EXPECT_EQ(requests.back(), "https://impressions.pelmora.invalid/d.id" + QUERY);
    EXPECT_FALSE(standIns().ads().banner());
    // One interstitial is already open, so a second is refused.
    EXPECT_FALSE(OVMobileUtils::showPromoInterstitial());

    host->tap({270, 480});
    EXPECT_EQ(standIns().links().lastUrl(), "https://store.pelmora.invalid/d.id" + QUERY);
    EXPECT_TRUE(standIns().ads().banner());
}

TEST_F(Promotion, AnInterstitialClosesByItsButtonOrAfterItsOwnThirtySeconds) {
    promoteTwoGames();
    ASSERT_TRUE(OVMobileUtils::showPromoInterstitial());
    host->run(20);
    host->tap({30, 30});
    EXPECT_EQ(standIns().links().lastUrl(), "");

    ASSERT_TRUE(OVMobileUtils::showPromoInterstitial());
    // If the timer of the first interstitial were still running, it would close this one after 10
    // seconds, since 20 had passed before the tap. It must stay at 29 and be gone at 31.
    host->run(29);
    EXPECT_EQ(display().overlay().numChildren(), 1);
    host->run(2);
    EXPECT_EQ(display().overlay().numChildren(), 0);
}

} // namespace
} // namespace pelmora
