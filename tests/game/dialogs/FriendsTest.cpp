/*
 * Checks what a login to the social account changes: the ranking in the level dialog, the markers
 * on the map and the notice about friends who have passed the player. Tests log in through a
 * button of the place under test and then read the texts, dialogs and markers.
 */
#include "DialogsTest.h"
#include "game/cloud/CloudManager.h"
#include "game/dialogs/level/PreLevelDialog.h"
#include "game/screens/map/LevelPack.h"

namespace pelmora {

namespace {

/// The test account's friends have won 3 (Ava), 8 (Noah), 17, 34 and 72 levels.
class FriendsTest : public DialogsTest {
protected:
    void SetUp() override { start(); }

    void logInBy(const std::string& button) {
        press(button);
        choose(1);
        run(3);
        press("Thanks!");
    }

    static auto markerCount() {
        return std::ranges::count_if(cloudManager().fbFriendsData, [](const FriendData& person) {
            return person.image && person.image->isOnStage();
        });
    }
};

TEST_F(FriendsTest, ALoginFromTheStripRanksTheDialogsOwnLevel) {
    // The current level is 8 but the dialog is for 9, so 111 would betray a ranking of the wrong
    // level. The friend with 8 levels won has not won level 9 either.
    appData().levelNum = 8;
    appData().scores.setOfLevel(8, 111);
    appData().scores.setOfLevel(9, 222);
    open<PreLevelDialog>(9);
    logInBy("Connect Friends");
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"222", "Mila"}), Not(Contains("111")), Not(Contains("Noah"))));
}

TEST_F(FriendsTest, TheMapMarksFriendsOnOtherLevelsAndAnnouncesThoseWhoPassed) {
    appData().maxDoneLevel = 8;
    goTo<LevelPack>();
    logInBy("icon_social_connect");
    // Five friends less the one who stands at 8, like the player.
    EXPECT_EQ(markerCount(), 4);
    EXPECT_THAT(dialogs(), IsEmpty());

    appData().write();
    restart();
    goTo<LevelPack>();
    run(3);
    EXPECT_EQ(markerCount(), 4);

    goTo<LevelPack>();
    run(3);
    appData().maxDoneLevel = 5; // Noah was level with the player, and now is ahead.
    goTo<LevelPack>();
    run(3);
    EXPECT_THAT(dialogs(), ElementsAre("BeatenDialog"));
    EXPECT_THAT(texts(), AllOf(Contains("Noah"), Not(Contains("Ava")), Not(Contains("Mila"))));
}

} // namespace

} // namespace pelmora
