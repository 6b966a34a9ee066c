/*
 * Checks the settings dialog and what it leads to: language, clearing progress, support, and
 * connecting or logging out. Most tests open it over the map and press its buttons, then compare
 * the saved values with those in memory. Several close a dialog or cut the network while a request
 * is under way, to see that the game still ends in a consistent state.
 */
#include "DialogsTest.h"
#include "game/app/BonusesBank.h"
#include "game/app/GameBlocker.h"
#include "game/cloud/CloudManager.h"
#include "game/dialogs/friends/BeatenDialog.h"
#include "game/dialogs/friends/FacebookDialog.h"
#include "game/dialogs/settings/SettingsDialog.h"
#include "game/screens/map/LevelPack.h"

namespace pelmora {

namespace {

class SettingsTest : public DialogsTest {
protected:
    void openSettings() {
        goTo<LevelPack>();
        open<SettingsDialog>();
    }

    void dismissAllOverSettings() {
        run(3);
        // Goes through a copy because closing changes the list, and spares the settings dialog by
        // its type.
        for (const auto& dialog : std::vector(screen().dialogs())) {
            if (!dynamic_cast<SettingsDialog*>(dialog.get())) {
                dialog->close();
            }
        }
        run(1);
    }
};

TEST_F(SettingsTest, ANewLanguageShowsAtOnceAndKeepsTheTick) {
    start();
    openSettings();
    press("check_markBg");
    press("btn_blueBg");
    EXPECT_THAT(texts(), AllOf(Contains("Параметри"), Not(Contains("Settings")), Not(Contains("Clear Progress"))));
    EXPECT_EQ(saved("isPlayerAllowingErrorDataCollecting"), Value(true));
    // This press must clear the tick, which shows that the rebuilt dialog still knew it was set.
    press("check_markBg");
    EXPECT_EQ(saved("isPlayerAllowingErrorDataCollecting"), Value(false));
}

TEST_F(SettingsTest, ClearingKeepsWhatWasBoughtAndDoesNotCountUnsentDiamondsTwice) {
    start();
    appData().maxDoneLevel = 5;
    appData().stars.setOfLevel(3, 2);
    appData().bomb1Count = 1;
    appData().bomb2Count = 7;
    openSettings();
    // These 15 have not been sent when the progress is cleared. The sync afterwards must leave 30
    // + 15 = 45 and not add them again.
    bonusesBank().addDiamonds(15);
    press("Clear Progress");
    EXPECT_THAT(buttons(), Contains("Stay at level 6"));
    // The first press opened the confirmation, whose own button has the same label.
    press("Clear Progress");
    cloudManager().syncDiamonds();
    run(2);

    EXPECT_EQ(screenName(), "mainMenu");
    EXPECT_EQ(std::pair(appData().maxDoneLevel, appData().getTotalStarCount()), std::pair(0, 0));
    // The first bomb count rises from 1 to 2, while the 7 of the second, being higher, is kept.
    EXPECT_EQ(std::tie(appData().diamondCount, appData().bomb1Count, appData().bomb2Count), std::tuple(45, 2, 7));
}

TEST_F(SettingsTest, TheButtonsRestWhileSupportIsOpen) {
    start();
    openSettings();
    // The second tap comes while support is opening and must not bring up the confirmation.
    play("tap icon_mail; tap Clear Progress; wait 1");
    EXPECT_THAT(dialogs(), ElementsAre("SettingsDialog", "ContactSupportDialog"));
    closeTopDialog();

    // One that goes with its screen before it shows is never built.
    play("tap icon_mail");
    // Holds the dialog itself, so that its content can still be read after the screen has let go
    // of it.
    const auto support = screen().dialogs().back();
    support->removeEvent.dispatch();
    run(1);
    EXPECT_EQ(support->content->numChildren(), 0);
}

TEST_F(SettingsTest, ALogOutNeedsTheCloudAndOutlivesTheSettings) {
    start();
    openSettings();
    press("Connect");
    choose(1);
    dismissAllOverSettings();
    // Connecting for the first time adds 18 diamonds.
    EXPECT_EQ(appData().diamondCount, 30 + 18);

    play("network off");
    press("Log out");
    press("Yes");
    EXPECT_THAT(texts(), Contains("Friends"));
    EXPECT_TRUE(appData().isFacebookConnected);
    play("network on");
    dismissAllOverSettings();

    press("Log out");
    // Taps without the two seconds of press(), so the settings go away while the log out is still
    // running. It must finish all the same and release the blocker.
    play("tap Yes");
    screen().getDialog<SettingsDialog>()->removeEvent.dispatch();
    run(2);
    EXPECT_EQ(saved("isFacebookConnected"), Value(false));
    EXPECT_FALSE(app().gameBlocker->isBlocking());
}

TEST_F(SettingsTest, ConnectAsksAgainForAPrivacyAnswerThatWasLeftOpen) {
    start();
    app().fbManager = nullptr; // As before the acceptance, but with no sheet in the way.
    open<FacebookDialog>();
    press("Connect");
    EXPECT_NE(sheet(), nullptr);
}

TEST_F(SettingsTest, FriendsWithoutARecordAreLeftOutOfThoseWhoPassed) {
    start();
    // Only id 7 has a record here, so the other four ids are left out. Its 41 levels won appear as
    // 42, and the name is cut after 11 characters.
    cloudManager().fbFriendsData = {{.id = "7", .maxDoneLevel = 41, .name = "Wonderful Player"}};
    cloudManager().friendsBeatenYouIds = {"1", "2", "3", "4", "7"};
    open<BeatenDialog>();
    EXPECT_THAT(texts(), IsSupersetOf({"Wonderful P...", "42"}));
}

} // namespace

} // namespace pelmora
