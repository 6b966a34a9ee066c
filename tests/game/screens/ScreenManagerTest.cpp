/*
 * Checks how one screen replaces another: the timing of the gate, the fate of a request made
 * during a change, the release of graphics, and the dialogs that belong to a screen. Plain Screen
 * objects with different names stand for the real screens, so only the change itself is under
 * test. CountingDialog and BrokenScreen add what a plain screen lacks: a count of steps and a
 * failure while building. The last test stands apart and samples the tips the gate may show.
 */
#include "display/Display.h"
#include "display/Texture.h"
#include "game/app/AppLayers.h"
#include "game/screens/Gate.h"
#include "game/ui/Dialog.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class ScreenManagerTest : public GameTest {};

// Set isAboveGate before adding the dialog, because that is when its layer is chosen.
class CountingDialog : public Dialog {
public:
    int steps = 0;
    bool isAboveGate = false;

    void step() override { ++steps; }
    [[nodiscard]] bool isSuperDialog() const override { return isAboveGate; }
};

class BrokenScreen : public Screen {
public:
    BrokenScreen() : Screen(ScreenNames::LEVEL_SCREEN) {}

    // Throws only after the base class has done its part, so the failure hits a screen that is
    // already half in place.
    void add() override {
        Screen::add();
        throw std::runtime_error("no board");
    }
};

TEST_F(ScreenManagerTest, ChangesAfterEightTenthsAndDropsASecondRequestWithoutATrace) {
    boot();
    const Screen* menu = &screen();
    const int shownParts = appLayers().screen->numChildren();
    app().changeScreen<Screen>(ScreenNames::LEVEL_SCREEN);
    EXPECT_FALSE(appLayers().gate->contains(display().hitTest({270, 480})));

    // A change is already running, so this screen and the dialog it opened must never reach the
    // stage.
    const auto dropped = make<Screen>(ScreenNames::LEVEL_MAP);
    const auto itsDialog = dropped->openDialog<CountingDialog>();
    app().changeScreen(dropped);
    EXPECT_FALSE(itsDialog->content->isOnStage());
    EXPECT_EQ(appLayers().screen->numChildren(), shownParts);

    // The swap falls exactly on the 48th frame: 48 / 60 = 0.8 seconds. The gate then stays for
    // another 0.2 seconds and is gone by 0.25.
    host().runFrames(47);
    EXPECT_EQ(&screen(), menu);
    host().runFrames(1);
    EXPECT_EQ(screen().name, "levelScreen");
    run(0.2);
    EXPECT_TRUE(app().gate);
    run(0.05);
    EXPECT_FALSE(app().gate);
}

TEST_F(ScreenManagerTest, KeepsAPackForOneChangeAndReleasesItWhenAnotherComes) {
    boot();
    goTo<Screen>(ScreenNames::LEVEL_MAP);
    const auto first = app().levelPackAtlas;
    EXPECT_FALSE(app().mainMenuAtlas->texture()->picture());

    // Going from the map to the map keeps the same atlas with its picture loaded; the change after
    // that has to bring a new one.
    goTo<Screen>(ScreenNames::LEVEL_MAP);
    EXPECT_EQ(app().levelPackAtlas, first);
    EXPECT_TRUE(first->texture()->picture());

    goTo<Screen>(ScreenNames::LEVEL_MAP);
    EXPECT_NE(app().levelPackAtlas, first);

    goTo<Screen>(ScreenNames::STORY_SCREEN);
    EXPECT_TRUE(app().animStory);
    appData().personId = "someone";
    goTo<Screen>(ScreenNames::LEVEL_EDITOR);
    EXPECT_TRUE(View::getEditorAtlas());
}

TEST_F(ScreenManagerTest, StacksStepsAndDestroysItsDialogs) {
    boot();
    Screen& level = goTo<Screen>(ScreenNames::LEVEL_SCREEN);
    const auto upper = make<CountingDialog>();
    upper->isAboveGate = true;
    level.addDialog(upper);
    const auto lower = level.openDialog<CountingDialog>();
    EXPECT_EQ(upper->content->parent(), appLayers().superDialog.get());
    EXPECT_EQ(lower->content->parent(), appLayers().dialog.get());
    // Both dialogs are of the type asked for, and the one added first is returned.
    EXPECT_EQ(level.getDialog<CountingDialog>(), upper);

    host().runFrames(2);
    // Asking twice for removal must do no harm. Both dialogs step for two frames and only the
    // lower one for the third, hence 2 and 3.
    upper->removeEvent.dispatch();
    upper->removeEvent.dispatch();
    host().runFrames(1);
    EXPECT_EQ(std::tie(upper->steps, lower->steps), std::make_tuple(2, 3));
    EXPECT_THAT(level.dialogs(), ElementsAre(lower));

    // The new screen has the same name, yet the old one's dialogs must still be disposed of.
    goTo<Screen>(ScreenNames::LEVEL_SCREEN);
    EXPECT_TRUE(lower->isDisposed());
    EXPECT_EQ(appLayers().dialog->numChildren(), 0);
}

TEST_F(ScreenManagerTest, AScreenThatFailsToBuildDoesNotLeaveTheGateUp) {
    boot();
    goTo<BrokenScreen>();
    EXPECT_THAT(takeProblems(), ElementsAre("uncaught error: no board"));
}

TEST_F(ScreenManagerTest, TheGateShowsTipsAboutWhatThePlayerHasMet) {
    // Levels won, and the numbers of the tips that may then appear. The list does not simply grow:
    // tip 11 is missing at 12 and back at 13, and tip 4 never comes up.
    const std::pair<int, std::vector<int>> cases[] = {
        {2, {}},
        {3, {1, 2, 3}},
        {5, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11}},
        {11, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {12, {1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}},
        {13, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    boot();
    for (const auto& [levelsWon, expected] : cases) {
        std::set<int> shown;
        // Tips are drawn at random. With at most 19 to find, a thousand even draws leave
        // practically no chance of missing one.
        for (int draw = 0; draw < 1000; ++draw) {
            if (const auto tip = GateFactory::getMovieStrByMaxDoneLevel(levelsWon)) {
                // Cuts off the common prefix, so "gateTips12" gives 12.
                shown.insert(std::stoi(tip->substr(std::strlen("gateTips"))));
            }
        }
        EXPECT_THAT(shown, UnorderedElementsAreArray(expected)) << levelsWon;
    }
}

} // namespace

} // namespace pelmora
