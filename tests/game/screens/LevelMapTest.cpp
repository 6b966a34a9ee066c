/*
 * Checks the level map from arrival to departure: where it scrolls to, which level buttons exist,
 * which dialog greets the player, and how its icons react to purchases, time and a cloud merge.
 * Tests set up a player with bootAt(), enter the map with goTo<LevelPack>() and then look at the
 * stage through button() and dialogNames(). Player data has to be changed before goTo(), because
 * the map decides on arrival what to show. Since boot() asks for the configuration, the
 * interceptor has to be set before it.
 */
#include "display/Display.h"
#include "game/app/AppLayers.h"
#include "game/app/Log.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/dialogs/level/PreLevelDialog.h"
#include "game/screens/MainMenu.h"
#include "game/screens/map/CustomScrollContainer.h"
#include "game/screens/map/LevelPack.h"
#include "game/screens/map/LevelPositions.h"
#include "game/screens/map/PushSalesIcon.h"
#include "game/screens/map/ScrollElement.h"
#include "game/ui/StageEdges.h"
#include "game/ui/buttons/ImageButtons.h"
#include "standins/NotificationRecorder.h"
#include "standins/StandIns.h"
#include "support/GameTest.h"
#include "support/Shown.h"

namespace pelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Milliseconds DAY = 86'400'000;

// The sale opens from level 10 and the event from level 12, so a player at level 20 qualifies for
// both, while one at 12 stands right at the event's threshold.
constexpr std::string_view SALE_AND_EVENT = R"({
    "config_android": {"iappush": [{"start": 0, "repeat": 14, "duration": 2, "product": "pm_starter", "level": 10}]},
    "chest_event_config": {"name": "Chests", "startTime": "2025-06-15T00:00:00Z", "duration": 144, "delay": 24,
                           "availableFromLevel": 12, "levelsId": [13, 16, 19], "levels_delay": 1, "level_repeats": 3,
                           "chests_delay": 12}
})";

class LevelMapTest : public GameTest {
protected:
    /// A player who has seen the diamond tip.
    void bootAt(int maxDoneLevel, std::string_view configuration = "{}") {
        // The body is built once and owned by the lambda, since requests keep coming after
        // bootAt() has returned and its string_view argument may be gone.
        interceptor = [body = "{\"params\": " + std::string(configuration) + "}"](const WebRequest& request) {
            return request.url.ends_with("/config") ? WebRouter::Fate{.answer = WebResponse{200, body}}
                                                    : WebRouter::Fate{};
        };
        boot();
        appData().maxDoneLevel = maxDoneLevel;
        appData().sawDiamondTip = true;
    }

    static std::vector<std::string> dialogNames() {
        std::vector<std::string> names;
        for (const auto& dialog : screen().dialogs()) {
            // typeid needs the object itself to give the class of the actual dialog; applied to
            // the pointer it would give the pointer's type.
            const Dialog& open = *dialog;
            names.push_back(classNameOf(typeid(open)));
        }
        return names;
    }

    // Ends only when the count reaches zero, so it relies on each removeEvent taking its dialog
    // off the list at once.
    static void dismissDialogs() {
        while (screen().getDialogCount() > 0) {
            screen().dialogs().back()->removeEvent.dispatch();
        }
    }

    /// The topmost button with a label, or null.
    static TouchButton* button(const std::string& label) {
        // The search goes on after a match, so the last one found wins; later entries lie above
        // earlier ones.
        TouchButton* found = nullptr;
        for (TouchButton* candidate : shownIn<TouchButton>(display().stage())) {
            if (std::ranges::count(candidate->labels(), label) > 0) {
                found = candidate;
            }
        }
        return found;
    }

    void tapButton(const std::string& label) {
        // A failed ASSERT returns from this helper only, before the null pointer is used; the
        // calling test carries on.
        ASSERT_NE(button(label), nullptr) << label;
        tap(*button(label));
    }
};

TEST(LevelPositionsTest, ThePathRepeatsEveryEightLevels) {
    // Eight levels climb 746. Level 9 is level 1 moved up by one such period, and level 2400 is
    // level 8 moved up by 299 of them: -747 - 299 * 746 = -223801.
    const std::pair<int, Point> levels[] = {{1, {643, 0}}, {8, {335, -747}}, {9, {643, -746}}, {2400, {335, -223801}}};
    for (const auto& [levelNum, place] : levels) {
        EXPECT_EQ(LevelPositions::getPositionByNum(levelNum), place) << levelNum;
    }
}

TEST_F(LevelMapTest, OpensOnTheLevelAskedForOrElseTheFurthest) {
    bootAt(900);
    const struct {
        // -1 asks for no level and 2401 lies past the last one, so both fall back to the furthest,
        // 900. Arriving from level 12 puts level 1 at the usual height instead, while 13 is
        // already shown in its own right.
        int from;
        int shown;
    } arrivals[] = {{-1, 900}, {500, 500}, {13, 13}, {12, 1}, {2401, 900}};
    for (const auto& [from, shown] : arrivals) {
        const auto area = goTo<LevelPack>(false, false, from).scrollElement->buttonOf(shown);
        ASSERT_NE(area, nullptr) << from;
        // The level shown sits 580 design pixels above the safe bottom edge, with one pixel
        // allowed for rounding.
        EXPECT_NEAR(area->getBounds(screen().content.get()).y, adaptSize(safeBottom() - 580), 1) << from;
    }
}

TEST_F(LevelMapTest, EveryOpenLevelInViewTakesTapsWhereverTheMapIsScrolled) {
    bootAt(100);
    ScrollElement& levels = *goTo<LevelPack>().scrollElement;
    // Where level 1 stands when the map is scrolled right down to its start. Scrolling up by 67
    // moves it 67 lower, which the loop gets by subtracting the current scroll position.
    const double levelOneY = levels.container().maxScrollPosition() + adaptSize(safeBottom() - 580);
    for (int step = 0; step < 80; ++step) {
        levels.container().setScrollPosition(levels.container().maxScrollPosition() - step * 67);
        for (int levelNum = 1; levelNum <= 101; ++levelNum) {
            const double y = levelOneY - levels.container().scrollPosition() +
                             adaptSize(LevelPositions::getPositionByNum(levelNum).y);
            // A button partly above the top edge still counts as in view, so one button's size is
            // allowed there.
            if (y > -adaptSize(LevelPackButton::SIZE) && y < Main::stageHeight) {
                ASSERT_NE(levels.buttonOf(levelNum), nullptr) << levelNum;
            }
        }
        // With 100 levels done, 101 is the last open one, so 102 must have no button at any scroll
        // position.
        ASSERT_EQ(levels.buttonOf(102), nullptr);
    }
}

TEST_F(LevelMapTest, ADragScrollsAndATapLeadsIntoTheLevel) {
    bootAt(3);
    ScrollElement& levels = *goTo<LevelPack>().scrollElement;
    const double bottom = levels.container().scrollPosition();
    const Point start = levels.buttonOf(2)->getBounds(nullptr).center();
    // The drag starts on a level button on purpose: it has to scroll the map and must not count as
    // a tap on level 2. The long run gives a wrongly opened dialog time to appear.
    host().drag(start, start + Point{0, 25}, 30);
    run(3);
    EXPECT_LT(levels.container().scrollPosition(), bottom);
    EXPECT_THAT(dialogNames(), IsEmpty());

    tap(*levels.buttonOf(4));
    run(1);
    tapButton("PlayIcon");
    waitForScreen();
    EXPECT_EQ(screen().name, "levelScreen");
    EXPECT_EQ(appData().levelNum, 4);
    // The diamond counter sits in a layer of its own, outside the screen's content, so it has to
    // be cleared separately when the map goes.
    EXPECT_EQ(appLayers().diamond->numChildren(), 0);
}

TEST_F(LevelMapTest, TheWalkBlocksTheMapAndEndsInTheNextLevelsDialog) {
    bootAt(3);
    // Set before arriving, because the walk leads to this level and its dialog opens at the end.
    appData().levelNum = 4;
    LevelPack& map = goTo<LevelPack>(true);
    // Tapping level 2 during the walk must have no effect: there is no dialog after one second,
    // and the one that opens when the walk ends is for level 4.
    tap(*map.scrollElement->buttonOf(2));
    run(1);
    EXPECT_THAT(dialogNames(), IsEmpty());
    run(0.4);
    EXPECT_FALSE(map.isWalking());
    EXPECT_THAT(dialogNames(), ElementsAre(HasSubstr("PreLevelDialog")));
    EXPECT_EQ(appData().levelNum, 4);
}

TEST_F(LevelMapTest, OneDialogGreetsEachArrivalInTheOrderOfPriority) {
    host().standIns().notifications().faults.deniesPermission = true;
    bootAt(20, SALE_AND_EVENT);
    Main::newVersionNum = Main::VERSION + 1;
    appData().sawDiamondTip = false;
    // Each arrival shows one dialog, and the next in line gets its turn on the following arrival.
    // The diamond tip waits until an arrival brings no dialog at all, which is the sixth one.
    for (const char* expected :
         {"UpdateDialog", "WelcomeDialogChestEvent", "PushSaleDialog", "SmartDailyBonusDialog", "NotificationDialog"}) {
        goTo<LevelPack>();
        EXPECT_THAT(dialogNames(), ElementsAre(HasSubstr(expected)));
        EXPECT_FALSE(appData().sawDiamondTip);
        // Without this reset the update dialog would come first again on every later arrival.
        Main::newVersionNum = 0;
    }
    goTo<LevelPack>();
    EXPECT_THAT(dialogNames(), IsEmpty());
    EXPECT_TRUE(appData().sawDiamondTip);
}

TEST_F(LevelMapTest, BackFromAnEventLevelTheEventOpensOnlyAboveItsFirstLevel) {
    bootAt(12, SALE_AND_EVENT);
    // The event's first level is 13. At 12 it has not been won, so some other dialog greets the
    // player; at 13 it has, and the event's main dialog opens.
    for (const int maxDoneLevel : {12, 13}) {
        appData().maxDoneLevel = maxDoneLevel;
        appData().chestEventData->isEventLevelLaunched = true;
        goTo<LevelPack>();
        ASSERT_EQ(dialogNames().size(), 1U);
        EXPECT_EQ(dialogNames().front().ends_with("MainDialogChestEvent"), maxDoneLevel == 13);
    }
}

TEST_F(LevelMapTest, TheDiamondTipBlocksEverythingUntilItIsClosedAndShowsOnce) {
    boot();
    // The dialog about all levels being done takes this arrival, so the tip is put off to the next
    // one.
    goTo<LevelPack>(false, true);
    EXPECT_THAT(dialogNames(), ElementsAre(HasSubstr("AllLevelsDoneDialog")));
    EXPECT_FALSE(appData().sawDiamondTip);

    const auto levelOne = goTo<LevelPack>().scrollElement->buttonOf(1);
    // While the tip is up, neither the level nor the green button may react. Only its red button
    // closes it, and after 0.6 seconds the same level button works again.
    tap(*levelOne);
    tapButton("btn_greenBg");
    run(1);
    EXPECT_THAT(dialogNames(), IsEmpty());
    tapButton("btn_red2Bg");
    run(0.6);
    tap(*levelOne);
    EXPECT_THAT(dialogNames(), ElementsAre(HasSubstr("PreLevelDialog")));

    goTo<LevelPack>();
    EXPECT_EQ(button("btn_red2Bg"), nullptr);
}

TEST_F(LevelMapTest, PlayStillWorksAfterACloudMergeHasRebuiltTheMap) {
    bootAt(3);
    appData().isFacebookConnected = true;
    LevelPack& map = goTo<LevelPack>();
    // Opens the level's dialog before the merge, so that its play button outlives the map it was
    // opened from.
    tap(*map.scrollElement->buttonOf(2));
    run(1);

    app().onSyncData.dispatch();
    appData().maxDoneLevel = 40;
    appData().stars.setOfLevel(40, 3);
    cloudManager().maxDoneLevelUpdatedEvent.dispatch();
    // The rebuilt map reaches one level past the merged 40. The total is 2400 levels * 3 stars =
    // 7200, of which only level 40's three are earned.
    EXPECT_NE(map.scrollElement->buttonOf(41), nullptr);
    EXPECT_THAT(textsIn(*map.content), Contains("3/7200"));
    // Rebuilding must not add a second diamond counter beside the first.
    EXPECT_EQ(appLayers().diamond->numChildren(), 1);

    tapButton("PlayIcon");
    waitForScreen();
    EXPECT_EQ(screen().name, "levelScreen");
}

TEST_F(LevelMapTest, WithoutThePrivacyPolicyConnectAsksForItAgain) {
    bootAt(5);
    app().fbManager = nullptr; // As before the acceptance, but with no sheet in the way.
    goTo<LevelPack>();
    // Makes sure that the sheet found below was brought up by the tap and not by the arrival.
    ASSERT_EQ(sheet(), nullptr);

    tapButton("icon_social_connect");
    run(0.5);
    ASSERT_NE(sheet(), nullptr);
    choose(1);
    ASSERT_NE(app().fbManager, nullptr);

    // The flag is set before the event, so the map already finds the player connected when it
    // reacts and drops the icon.
    appData().isFacebookConnected = true;
    app().fbManager->facebookConnectedEvent.dispatch();
    EXPECT_EQ(button("icon_social_connect"), nullptr);
    EXPECT_TRUE(appData().wasFBConnected);
}

TEST_F(LevelMapTest, TheSaleIconOpensTheOfferAndLeavesWithAPurchaseOrTheTime) {
    bootAt(20, SALE_AND_EVENT);
    goTo<LevelPack>();
    // The dialogs that greet this player would lie over the icon and take the tap.
    dismissDialogs();
    tapButton("icon_sale_base");
    EXPECT_THAT(dialogNames(), ElementsAre(HasSubstr("PushSaleDialog")));
    // Takes the icon off the current map only. Nothing was really bought here, so the next arrival
    // shows it again, ready for the check on time.
    PushSalesIcon::onDestroyAfterBuy();
    EXPECT_EQ(button("icon_sale_base"), nullptr);

    goTo<LevelPack>();
    ASSERT_NE(button("icon_sale_base"), nullptr);
    host().time().moveClock(4 * DAY);
    run(1.1);
    EXPECT_EQ(button("icon_sale_base"), nullptr);
}

TEST_F(LevelMapTest, TheButtonsMoveDownWhenTheBannerGoes) {
    bootAt(0);
    goTo<LevelPack>();
    // Looks the button up afresh on every call, so no pointer is held across updateOnBuy().
    const auto homeY = [] { return button("menuSign")->getBounds(screen().content.get()).y; };
    // Has to be worked out before disableAds(), while the banner still has its height.
    const double expected = homeY() + app().bottomAdHeight();
    app().disableAds();
    screen().updateOnBuy();
    EXPECT_NEAR(homeY(), expected, 0.01);
    tapButton("menuSign");
    waitForScreen();
    EXPECT_EQ(screen().name, "mainMenu");
}

} // namespace
} // namespace pelmora
