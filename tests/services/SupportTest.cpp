/*
 * Covers contact and outside links: support mail, the rating prompt, web views and milestones for
 * attribution. Mail and store links end up in the list of opened links, milestones in a log file,
 * and the tests read both back. Answers on a sheet decide which handler runs or whether a prompt
 * comes again. Milestones also depend on the privacy policy, so their test accepts it halfway.
 */
#include "base/Text.h"
#include "standins/AttributionRecorder.h"
#include "standins/StandInDevice.h"
#include "standins/StandInLinks.h"
#include "support/ServicesFixture.h"

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

using Support = ServicesFixture;

TEST_F(Support, TheMailLinkCarriesItsFooterAndLetsNoTextAddAField) {
    settings.supportEmail = "help@example.org";
    start();
    standIns().device().setInfo(std::nullopt);
    OVMobileUtils::sendSupportEmailSimple({{"Errors", "none"}, {"Level", "3&bcc=x"}}, "Help", "Q&A", "", "Keep this");

    const auto parts = split(host->openedLinks().at(0), "&");
    // Exactly two parts show that the ampersands in "Q&A" and "3&bcc=x" were encoded; a bare one
    // would split the link into further fields.
    ASSERT_THAT(parts, ElementsAre("mailto:help@example.org?subject=Help%20pelmora%20-%20Q%26A", _));
    // The errors come last, after a blank line, although they were passed in first. Without device
    // information the footer says null instead of leaving the lines out.
    EXPECT_EQ(percentDecode(parts[1]),
              "body=Please describe your issue\n\n\n\n\n\n----------------------------------\nKeep this\n\n"
              "Game: pelmora\nGame version: 150\nDevice: null\nOS: null\nLanguage: en\nIAP: false\n"
              "Level: 3&bcc=x\n\nErrors: none");
}

TEST_F(Support, TheChooserLeadsToTheComposerWhoseResultIsPassedOn) {
    settings.supportEmail = "help@example.org";
    start();
    OVMobileUtils::sendSupportEmail({});
    host->pressKey("back");
    EXPECT_EQ(sheet(), nullptr);

    OVMobileUtils::sendSupportEmail({});
    // The first choice is made in the chooser, the second in the composer it leads to.
    choose(1);
    choose(1);
    EXPECT_THAT(percentDecode(host->openedLinks().at(0)),
                AllOf(HasSubstr("Support request pelmora - Purchases"), HasSubstr(settings.storePaymentsUrl + ".\n")));

    std::string result;
    OVMobileUtils::sendSupportEmailNew(
        {}, "", "", "", "", {}, [&] { result += "sent"; }, [&] { result += "cancelled"; });
    choose(2);
    // Both handlers append to the same text, so this also shows that only one of them ran.
    EXPECT_EQ(result, "cancelled");
}

TEST_F(Support, TheRatingPromptThinsOutAndStopsOnceThePlayerRates) {
    start();
    std::vector<int> prompts;
    for (int call = 1; call <= 120; ++call) {
        if (OVMobileUtils::tryToShowRatingDialog()) {
            prompts.push_back(call);
            // Every prompt is declined except the one at call 30. The gaps grow from 5 to 10
            // calls, and after the rating the remaining 90 calls bring no prompt.
            choose(call == 30 ? 1 : 2);
        }
    }
    EXPECT_THAT(prompts, ElementsAre(5, 10, 20, 30));
}

TEST_F(Support, AWebViewClosesAtAStoreLink) {
    settings.storeLinkPrefixes = {"https://store.example.org/"};
    start();
    int closeCount = 0;
    OVMobileUtils::showWebView("https://example.org/", {}, [&] { ++closeCount; });
    EXPECT_TRUE(standIns().links().navigate("https://example.org/next"));
    // False keeps the page from loading in the view; the link is opened outside and the view
    // closes.
    EXPECT_FALSE(standIns().links().navigate("https://store.example.org/game"));
    settle();
    // The view is closed by now, so the same link must neither open again nor call the close
    // handler twice.
    EXPECT_FALSE(standIns().links().navigate("https://store.example.org/game"));
    EXPECT_EQ(closeCount, 1);
    EXPECT_THAT(host->openedLinks(), ElementsAre("https://store.example.org/game"));
}

TEST_F(Support, MilestonesAreToldOnlyOnceThePolicyIsAccepted) {
    start();
    OVMobileUtils::registerLevelAchieved(1);
    OVMobileUtils::registerPlayerID("player");
    EXPECT_FALSE(storage->data().exists(AttributionRecorder::FILE_NAME));

    OVMobileUtils::showPPAccept();
    choose(1);
    OVMobileUtils::registerLevelAchieved(30);
    OVMobileUtils::registerAttributionEvent("level50");
    // Only the two later events appear, so those from before the acceptance are dropped, not kept
    // for later. The entry for "level50" ends in a space because it has no values, and the empty
    // last part comes from the final line break.
    EXPECT_THAT(split(*storage->data().read(AttributionRecorder::FILE_NAME), "\n"),
                ElementsAre(EndsWith(R"(af_level_achieved {"af_level":30})"), EndsWith("level50 "), ""));
}

} // namespace
} // namespace pelmora
