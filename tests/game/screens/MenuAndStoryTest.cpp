/*
 * Follows a player from the main menu through the story to level one or the map, and checks when
 * the menu greets them with a dialog. Where Play leads depends on saved progress, so the tests use
 * restart() to see what was kept. Taps go through button(), which finds a button by its caption in
 * the current language.
 */
#include "game/dialogs/friends/FacebookDialog.h"
#include "game/dialogs/notices/UpdateDialog.h"
#include "game/screens/MainMenu.h"
#include "game/screens/StoryScreen.h"
#include "game/ui/Language.h"
#include "support/GameTest.h"
#include "support/Shown.h"

namespace pelmora {
namespace {

class MenuAndStoryTest : public GameTest {
protected:
    // Compares only the first label and returns null when no button on the screen matches, which
    // the tests use to prove a button absent.
    static TouchButton* button(const char* textKey) {
        for (TouchButton* candidate : shownIn<TouchButton>(*screen().content)) {
            if (candidate->labels().front() == getText(textKey)) {
                return candidate;
            }
        }
        return nullptr;
    }

    // The button has to be on the current screen, as its pointer is followed right away.
    std::string screenAfter(const char* textKey) {
        tap(*button(textKey));
        waitForScreen();
        return screen().name;
    }
};

TEST_F(MenuAndStoryTest, AFirstPlayerWhoOnlyWatchesReachesLevelOneAndLaterTheMap) {
    boot();
    ASSERT_EQ(screenAfter(Language::txt_play), "storyScreen");
    // On a first showing the story cannot be skipped, and the banner is away until the level
    // begins.
    EXPECT_EQ(button(Language::STORY_SKIP_BTN), nullptr);
    EXPECT_EQ(app().bottomAdHeight(), 0);

    // With no taps at all the story has to finish by itself; the gate appearing is the sign that
    // it is moving on.
    ASSERT_TRUE(host().runUntil([] { return app().gate != nullptr; }, 180));
    waitForScreen();
    EXPECT_EQ(screen().name, "levelScreen");
    EXPECT_EQ(appData().levelNum, 1);
    EXPECT_GT(app().bottomAdHeight(), 0);

    restart();
    EXPECT_EQ(screenAfter(Language::txt_play), "levelPack");
}

TEST_F(MenuAndStoryTest, AnOwedStoryIsSkippedToTheMap) {
    boot();
    // The story was never watched, so it is still owed after the restart, but this time it can be
    // skipped.
    restart();
    ASSERT_EQ(screenAfter(Language::txt_play), "storyScreen");
    run(0.3);
    EXPECT_EQ(screenAfter(Language::STORY_SKIP_BTN), "levelPack");
}

TEST_F(MenuAndStoryTest, NextStepsThroughAllEpisodesAndIsIgnoredBeforeAndAfter) {
    boot();
    const auto story = make<StoryScreen>();
    app().changeScreen(story);
    host().runUntil([&] { return story->isScreenReady(); });
    // Both taps come too early and must be ignored; if either counted, the loop below would not
    // begin at story 1, episode 1.
    tap(*button(Language::STORY_NEXT_BTN));
    tap(*button(Language::STORY_SKIP_BTN));
    run(0.3);

    for (const auto& [number, episodes] : {std::pair{1, 6}, {2, 5}}) {
        for (int episode = 1; episode <= episodes; ++episode) {
            ASSERT_EQ(std::pair(story->story(), story->episode()), std::pair(number, episode));
            tap(*button(Language::STORY_NEXT_BTN));
        }
    }
    // One tap more than the 6 + 5 = 11 episodes need, which must change nothing. This story was
    // made without FIRST_SHOW and returns to the main menu.
    tap(*button(Language::STORY_NEXT_BTN));
    EXPECT_EQ(screenAfter(Language::STORY_SKIP_BTN), "mainMenu");
}

TEST_F(MenuAndStoryTest, ADroppedStoryLeavesNoTrace) {
    boot();
    app().changeScreen<MainMenu>();
    // The menu is already on its way, so this story is dropped. Merely constructing it must
    // neither mark the story as seen nor hide the banner.
    app().changeScreen(make<StoryScreen>(StoryScreen::FIRST_SHOW));
    waitForScreen();
    EXPECT_TRUE(appData().needShowStory);
    EXPECT_TRUE(app().isBottomAds);
}

TEST_F(MenuAndStoryTest, EveryThirdVisitInvitesToConnectAndAnUpdateDoesNotCount) {
    boot();
    Main::newVersionNum = Main::VERSION + 1;
    EXPECT_NE(goTo<MainMenu>().getDialog<UpdateDialog>(), nullptr);
    Main::newVersionNum = 0;

    // The visit with the update dialog does not count, so the numbering goes on at 2, and the
    // invitation comes on visits 3 and 6.
    for (int visit = 2; visit <= 6; ++visit) {
        EXPECT_EQ(goTo<MainMenu>().getDialog<FacebookDialog>() != nullptr, visit % 3 == 0) << visit;
    }
    appData().canShowFbDialog = false;
    appData().fbCounter = 1;
    EXPECT_EQ(goTo<MainMenu>().getDialogCount(), 0);
}

} // namespace
} // namespace pelmora
