/*
 * Exercises how dialogs open, size themselves, close and react to advertising, and what the
 * leaderboard strip lists. A small dialog class built on the leaderboard dialog gives the tests
 * access to its parts and counts its removals. Dialogs opened through the screen appear in its
 * dialog count until their closing has run its course, so the tests let time pass between a tap
 * and the check of that count.
 */
#include "game/app/GameBlocker.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/dialogs/shop/NoAdsDialog.h"
#include "game/ui/Language.h"
#include "game/ui/dialogs/InformationDialog.h"
#include "game/ui/dialogs/LeaderboardDialog.h"
#include "game/ui/dialogs/OkButtonDialog.h"
#include "support/GameTest.h"
#include "support/Shown.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// A minimal concrete dialog: the using declarations make inherited members reachable from the
// tests, and build() adds the frame and close button they work on.
class Probe : public LeaderboardDialog {
public:
    // Goes up in onRemove(), so it shows whether the closing sequence reached its end, and how
    // often.
    int removals = 0;

    using LeaderboardDialog::_closeBtn;
    using LeaderboardDialog::_panel;
    using LeaderboardDialog::refreshLeaderboard;

protected:
    void build() override {
        LeaderboardDialog::build();
        createFramedPanel(918, 776);
        createCloseButton();
        tweenDialog();
    }

    void onRemove() override {
        ++removals;
        LeaderboardDialog::onRemove();
    }
};

using DialogTest = GameTest;

TEST_F(DialogTest, DropsInAndClosesOnce) {
    boot();
    const auto dialog = screen().openDialog<Probe>();
    // No frame has run since opening, and the panel must already be wholly above the stage, or it
    // would flash up in place before dropping in.
    EXPECT_LE(dialog->_panel->bounds().bottom(), 0);
    run(0.55);
    EXPECT_NEAR(dialog->_panel->bounds().center().y, Main::stageHeight / 2, 1);
    EXPECT_TRUE(hasPlayed("DialogAppearing2S"));

    tap(*dialog->_closeBtn);
    // The tap has already started the closing. This second request must neither restart it nor
    // lead to a second removal.
    dialog->close();
    run(0.5);
    // Half a second in, the dialog still counts as open, because it leaves the screen only when
    // the closing sequence is over.
    EXPECT_EQ(screen().getDialogCount(), 1);
    run(1);
    EXPECT_EQ(screen().getDialogCount(), 0);
    EXPECT_EQ(dialog->removals, 1);
}

TEST_F(DialogTest, DestroyEndsTheCloseSequence) {
    boot();
    const auto dialog = make<Probe>();
    dialog->close();
    dialog->destroy();
    run(1);
    // destroy() must cancel what close() had scheduled; otherwise onRemove() would run within the
    // second that has just passed.
    EXPECT_EQ(dialog->removals, 0);
}

TEST_F(DialogTest, AMessageWidensUpToItsLimitAndIsClosedByItsButton) {
    boot();
    // Takes the second shown sprite as the frame and converts its width back to design units, so
    // the expected figures do not depend on the screen size.
    const auto frameWidth = [](const Dialog& dialog) {
        return DeviceAdapt::deAdaptsize(shownIn<Sprite>(*dialog.content).at(1)->width());
    };
    const std::string wide(80, 'W');
    // A short text keeps the basic width of 918. Eighty wide letters push the frame to its limit,
    // which is 1000 for one kind of dialog and 1100 for the other.
    EXPECT_NEAR(frameWidth(*screen().openDialog<OkButtonDialog>("Title", "Hi")), 918, 2);
    EXPECT_NEAR(frameWidth(*screen().openDialog<OkButtonDialog>("Title", wide)), 1000, 2);
    EXPECT_NEAR(frameWidth(*InformationDialog::add(wide)), 1100, 2);

    // The three dialogs above are still stacked. The last in the list is closed first, and the
    // second of waiting lets the previous one leave before the count is compared.
    for (int open = 3; open > 0; --open) {
        run(1);
        ASSERT_EQ(screen().getDialogCount(), open);
        tap(*shownIn<TouchButton>(*screen().dialogs().back()->content).at(0));
    }
}

TEST_F(DialogTest, TheThirdAdOfEveryFiftyOffersToRemoveThem) {
    boot();
    // An ad that was not shown leaves 2 at 2 and offers nothing. A shown one takes 3 to 4, which
    // shows that the count after the ad decides. 52 becomes 53, the third of the next fifty.
    const struct {
        int before;
        bool wasShown;
        bool offers;
    } ads[] = {{2, false, false}, {3, true, false}, {52, true, true}};
    for (const auto& ad : ads) {
        appData().adsCount = ad.before;
        // The block is set by hand, as if an ad were running; the report that the ad is over has
        // to lift it in every case.
        app().gameBlocker->createBlock();
        Dialog::adsWasShown(ad.wasShown);
        EXPECT_EQ(appData().adsCount, ad.before + (ad.wasShown ? 1 : 0));
        EXPECT_EQ(screen().getDialog<NoAdsDialog>() != nullptr, ad.offers);
        EXPECT_FALSE(app().gameBlocker->isBlocking());
    }
}

TEST_F(DialogTest, TheStripRanksThePlayerAboveAnEqualFriendAndShowsEachFriendOnce) {
    boot();
    // Scores are stored by level number from 1, while the strip and the loaded rows count from 0,
    // so level 5 here is index 4 below.
    appData().scores.setOfLevel(5, 700);
    appData().friendsNames = {{"a", "Alexandra Konstantinova"}, {"b", "Bo"}};
    const auto dialog = screen().openDialog<Probe>();
    const std::string you = getText(Language::You_TXT);

    dialog->refreshLeaderboard(4);
    // With no friends' rows loaded, the strip still lists the player and has the button to
    // connect.
    EXPECT_THAT(textsIn(*dialog->content), IsSupersetOf({you, getText(Language::BTN_Connect)}));

    auto& rows = cloudManager().loadedScoresDataByLevels[4];
    // The second row of "a" must vanish, and "c" has no entry among the names. Bo ties with the
    // player at 700.
    for (const auto& [id, score] : {std::pair{"a", 900}, {"b", 700}, {"a", 600}, {"c", 500}}) {
        rows.emplace_back();
        rows.back().fbId = id;
        rows.back().score = score;
    }
    dialog->refreshLeaderboard(4);
    // The player comes second and Bo third despite equal scores. The long name is cut to 14
    // characters and two dots, and a friend without a name appears as three dots.
    EXPECT_THAT(textsIn(*dialog->content),
                ElementsAre("1", "Alexandra Kons..", "900", "2", you, "700", "3", "Bo", "700", "4", "...", "500"));
}

TEST_F(DialogTest, ConnectAsksForThePrivacyPolicyWhileItIsNotAccepted) {
    boot();
    app().fbManager = nullptr; // As before the acceptance, but with no sheet in the way.
    const auto dialog = screen().openDialog<Probe>();
    dialog->refreshLeaderboard(0);
    run(1);
    // The connect button is the last of the buttons shown in the dialog.
    tap(*shownIn<TouchButton>(*dialog->content).back());
    run(0.5);
    EXPECT_NE(sheet(), nullptr);
}

} // namespace
} // namespace pelmora
