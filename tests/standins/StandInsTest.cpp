#include "standins/StandIns.h"

#include "base/Diagnostics.h"
#include "display/Display.h"
#include "display/Image.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"
#include "standins/HouseAds.h"
#include "standins/Sheets.h"
#include "standins/StandInDevice.h"
#include "standins/StandInLinks.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using namespace testing;

/// Where the open sheet's button with this label lies.
Rect buttonOf(const std::string& label) {
    // The sheet on top is the overlay's last child, and its buttons lie in its own last child,
    // named by label. A sheet must be open.
    const auto& view = static_cast<Sprite&>(*display().overlay().children().back());
    return static_cast<Sprite&>(*view.children().back()).getChildByName(label)->getBounds(nullptr);
}

TEST(StandIns, SheetsComeInTurnAndKeepTouchesAndKeysFromTheGame) {
    HeadlessHost host;
    int gameInputs = 0;
    display().stage().addChild(make<Quad>(540, 960))->touchEvent.addListener([&] { ++gameInputs; });
    platform().input->keyDownEvent.addListener([&] { ++gameInputs; });
    std::vector<int> chosen;
    const auto note = [&](int option) { chosen.push_back(option); };
    Sheets& sheets = host.standIns().sheets();
    sheets.show({"First", "", {"Yes", "No"}}, note);
    sheets.show({"Second", "", {"One", "Two", "Cancel"}, true}, note);

    EXPECT_FALSE(sheets.choose(3));
    // Neither a touch beside the sheet, nor the back key, nor a drag that leaves "Yes" before it
    // ends may choose an option here.
    host.tap({5, 5});
    host.pressKey("back");
    host.drag(buttonOf("Yes").center(), {5, 5});
    EXPECT_THAT(chosen, IsEmpty());

    // "No" is option 2 of the first sheet. Back then answers the second with its last option,
    // "Cancel", which is 3.
    host.tap(buttonOf("No").center());
    EXPECT_EQ(sheets.current()->title, "Second");
    host.pressKey("back");
    EXPECT_THAT(chosen, ElementsAre(2, 3));
    EXPECT_EQ(gameInputs, 0);

    // With no sheet left the same tap reaches the quad, which proves that the listeners behind the
    // zero above do work.
    host.tap({5, 5});
    EXPECT_GT(gameInputs, 0);
    EXPECT_THAT(problems(), IsEmpty());
}

TEST(StandIns, TheButtonsOfAnEndlessTextStayOnTheScreen) {
    HeadlessHost host;
    host.standIns().sheets().notify("Long", std::string(200, '\n'));
    EXPECT_LT(buttonOf("OK").bottom(), 960);
}

TEST(StandIns, TheBannerFillsItsStripBelowAnySheet) {
    HeadlessHost host;
    host.standIns().sheets().notify("Notice", "");
    host.standIns().ads().showBanner(BannerPosition::Bottom);
    // 891 + 69 = 960 puts the strip at the foot of the screen, and index 0 puts it under the
    // notice, although that opened first.
    EXPECT_EQ(display().overlay().getChildAt(0)->bounds(), (Rect{0, 891, 540, 69}));
    host.standIns().ads().hideBanner();
    EXPECT_EQ(display().overlay().numChildren(), 1);
}

TEST(StandIns, NoDeadOrStrangeLinkReachesTheSystem) {
    HeadlessHost host;
    const Settings defaults;
    const std::pair<std::string, const char*> cases[] = {
        {defaults.privacyPages.at("en"), "Privacy Policy"},
        {defaults.termsPages.at("en"), "Terms & Conditions"},
        {Mail{defaults.supportEmail}.link(), "Support"},
        {Mail{""}.link(), "Support"},
        {"market://details?id=game", "Store"},
        {"file:///etc/passwd", "No page"},
        {"", "No page"},
    };
    for (const auto& [url, title] : cases) {
        host.standIns().links().open(url);
        EXPECT_EQ(host.standIns().sheets().current()->title, title) << url;
        // Closes this sheet, or the next case would still see its title.
        host.standIns().sheets().choose(1);
    }
    EXPECT_THAT(host.openedLinks(), IsEmpty());
}

TEST(StandIns, ACrashIsReportedOnce) {
    HeadlessHost host;
    ASSERT_TRUE(platform().storage->data().write(StandInDevice::CRASH_FILE, "SIGSEGV\nbad address\none\ntwo"));
    const auto crash = host.standIns().device().takePendingReport();
    ASSERT_TRUE(crash);
    // The first two lines fill a field each, and the rest stays together as the third.
    EXPECT_THAT(*crash, FieldsAre("SIGSEGV", "bad address", "one\ntwo", _));
    EXPECT_FALSE(host.standIns().device().takePendingReport());
}

} // namespace
} // namespace pelmora
