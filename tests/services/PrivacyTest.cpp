/*
 * Walks through the dialogs for the privacy policy and for personalized ads, and checks what is
 * shown, saved and passed on. A test answers the open sheet with choose(), whose options count
 * from 1, while the options list of a sheet counts from 0. The accepted date is a number such as
 * 20250616, so a newer policy is found by comparing numbers. Saved answers carry over to the next
 * start() within a test.
 */
#include "platform/Input.h"
#include "standins/HouseAds.h"
#include "standins/StandInDevice.h"
#include "standins/StandInLinks.h"
#include "support/ServicesFixture.h"

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

using PrivacyDialogs = ServicesFixture;

TEST_F(PrivacyDialogs, ConfirmingStoresTheUtcDateAndCallsTheLatestHandler) {
    start();
    host->time().setZone([](Milliseconds) { return 3 * HOUR; });
    // It is now 22:00 UTC on 16 June but 01:00 on 17 June in the local zone, so a local date would
    // be stored as 20250617.
    pass(12 * HOUR);
    std::string calls;
    OVMobileUtils::showPPAccept([&] { calls += "first"; });
    OVMobileUtils::showPPAccept([&] { calls += "second"; });
    // The back key must not dismiss this sheet, or the choice after it would have nothing to
    // answer.
    host->pressKey("back");
    choose(1);

    EXPECT_EQ(calls, "second");
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(onDisk("pptosAccepted"), true);
    EXPECT_EQ(onDisk("ppAcceptedDate"), 20250616);
}

TEST_F(PrivacyDialogs, ComingBackFromAPageIsAReturnToTheForeground) {
    settings.termsPages["en"] = "https://example.org/terms";
    start();
    // A game may ask again at each return, so this request meets the dialog that is already due.
    // One "Important" sheet must come back, still unaccepted.
    platform().input->foregroundEvent.addListener([] { OVMobileUtils::showPPAccept(); });
    OVMobileUtils::showPPAccept();
    for (const auto& [option, title] : {std::pair(2, "Opened"), std::pair(3, "Privacy Policy")}) {
        choose(option);
        EXPECT_EQ(sheetTitle(), title);
        choose(1);
        EXPECT_EQ(sheetTitle(), "Important");
        EXPECT_FALSE(OVMobileUtils::isPPAccepted());
    }
    EXPECT_THAT(host->openedLinks(), ElementsAre("https://example.org/terms"));
}

TEST_F(PrivacyDialogs, ANewerPolicyIsAnnouncedOnceAndOnlyToThoseWhoAcceptedAnOlderOne) {
    start();
    configure(R"({"ppDate": 20260101})");
    // Nobody has accepted a policy yet, so there is no older acceptance to update.
    EXPECT_EQ(sheet(), nullptr);
    OVMobileUtils::showPPAccept();
    choose(1);

    start();
    EXPECT_EQ(sheet(), nullptr);
    stayAway(SECOND);
    configure(R"({"ppDate": 20260101})");
    ASSERT_EQ(sheet()->text, "Our Privacy Policy has been updated.");
    choose(2);
    stayAway(SECOND);
    EXPECT_EQ(sheet(), nullptr);
    // The date of the policy is saved, not the current day: 20250616 would still be below 20260101
    // and announce the same policy again.
    EXPECT_EQ(onDisk("ppAcceptedDate"), 20260101);
}

TEST_F(PrivacyDialogs, OnlyANewAnswerAboutAdsIsPassedOn) {
    start();
    std::vector<bool> heard;
    const auto onConsent = [&](bool isGiven) { heard.push_back(isGiven); };
    OVMobileUtils::showConsentDialog(onConsent);
    choose(1);
    choose(1);
    // Both first options leave the question unanswered, so nothing counts as asked.
    EXPECT_FALSE(OVMobileUtils::isConsentAsked());

    // The second 2 repeats the refusal and is not reported; the 3 changes it. Three answers
    // therefore give two calls, false and then true.
    for (const int option : {2, 2, 3}) {
        OVMobileUtils::showPrivacySettings(onConsent);
        choose(2);
        choose(option);
    }
    EXPECT_THAT(heard, ElementsAre(false, true));

    start();
    EXPECT_TRUE(standIns().ads().isPersonalized());

    boot();
    standIns().ads().faults.requiresConsent = true;
    init();
    settle();
    // Consent was given above, yet once the ad network requires it the question counts as open
    // again.
    EXPECT_FALSE(OVMobileUtils::isConsentAsked());
    EXPECT_EQ(OVMobileUtils::shouldAskConsent(), true);
}

TEST_F(PrivacyDialogs, SpeakTheFirstLanguageOfTheDevice) {
    settings.privacyPages = {{"en", "https://a.org/en"}, {"pt", "https://a.org/pt"}, {"de", "https://a.org/de"}};
    // Only the first language counts, and text and page are chosen separately: "nl" has its own
    // text but no page, so the English page opens. "DE" in capitals does not match "de".
    const std::tuple<std::vector<std::string>, const char*, const char*> cases[] = {
        {{"pt-BR", "de"}, "Confirme", "https://a.org/pt"},
        {{"nl"}, "Bevestigen", "https://a.org/en"},
        {{"DE"}, "Confirm", "https://a.org/en"},
        {{}, "Confirm", "https://a.org/en"},
    };
    for (const auto& [languages, confirm, page] : cases) {
        start();
        standIns().device().setLanguages(languages);
        OVMobileUtils::showPPAccept();
        EXPECT_EQ(sheet()->options[0], confirm);
        choose(3);
        EXPECT_EQ(standIns().links().lastUrl(), page);
    }
    OVMobileUtils::openPrivacyPolicy("de");
    EXPECT_EQ(standIns().links().lastUrl(), "https://a.org/de");
}

} // namespace
} // namespace pelmora
