/*
 * Plays through the developer menu by script. A parameterised tour presses the buttons of a page
 * from several places in the game and expects no reported problem except from the two cheats that
 * throw on purpose. When a cheat opens a dialog, the buttons of that dialog are pressed too, each
 * time after a fresh way back to the page. The remaining tests check what single cheats do to
 * progress, timed levels, the chest event record and the report overlays.
 */
#include "driver/Scene.h"
#include "game/app/Main.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/SpecialEventsManager.h"
#include "game/devtools/cheats/CheatGrid.h"
#include "game/devtools/cheats/Cheats.h"
#include "platform/Dates.h"
#include "support/DevToolsTest.h"

namespace pelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// Where the buttons are pressed, and the taps that lead from the open menu to them.
struct Tour {
    const char* name;
    // Script commands that lead to the place, such as "map" or a level, before the menu is opened.
    const char* place;
    // Commands that run once the menu is open. "wait 0" stays on the menu itself.
    const char* page;
    // A lower bound: added buttons do not break the tour, but a page that comes up half empty
    // does.
    std::size_t buttonCount;
    std::size_t previewButtonCount; ///< Of all the dialogs that they open.
};

// openPage() is the common starting point: it works from whatever state the last button left
// behind. The test presses a cheat and then calls tryPreview(), which uses uncoverPreview() to
// find what the cheat opened.
class CheatTourTest : public DevToolsTest, public testing::WithParamInterface<Tour> {
protected:
    void openPage() {
        answerSheets();
        // The key toggles the menu. One left open has to be closed first, or the key press below
        // would close it instead of opening it.
        if (isMenuOpen()) {
            play("key ctrl");
        }
        play(std::string(GetParam().place) + "; wait 1");
        answerSheets();
        play(std::string("key ctrl; ") + GetParam().page);
    }

    void answerSheets() {
        // The limit of ten keeps a sheet that returns after each answer from hanging the test.
        for (int count = 0; sheet() != nullptr && count < 10; ++count) {
            // Options are numbered from 1. With no main option, the size of the list is the number
            // of the last one.
            choose(sheet()->mainOption > 0 ? sheet()->mainOption : static_cast<int>(sheet()->options.size()));
            run(0.5);
        }
    }

    /// Presses each button of the dialog that a cheat has just opened, if it has opened one. Tells how many.
    std::size_t tryPreview(const std::string& label) {
        // This first look only settles how many buttons there are. Pressing one may close or
        // change the dialog, so each is pressed in a newly opened preview.
        const std::size_t count = uncoverPreview().size();
        for (std::size_t index = 0; index < count; ++index) {
            openPage();
            play("tap " + label + "; wait 2");
            // Some previews are drawn by lot.
            if (const auto shown = uncoverPreview(); index < shown.size()) {
                SCOPED_TRACE(testing::PrintToString(shown[index].labels));
                host().tap(*shown[index].place);
                run(1);
                answerSheets();
                run(2);
                EXPECT_THAT(takeProblems(), testing::IsEmpty());
            }
        }
        return count;
    }

    /// Puts the menu and the cheat page away, and gives the buttons in reach if a dialog remains.
    std::vector<Scene::Button> uncoverPreview() {
        if (isMenuOpen()) {
            play("key ctrl");
        }
        if (const auto page = screen().getDialog<CheatsDialog>()) {
            // The cheat page is a dialog too. It has to be gone before the dialogs are counted
            // below, or it would pass for a preview.
            page->close();
            run(1);
        }
        std::vector<Scene::Button> shown = Scene::look().buttons;
        // Drops what has no place to tap and the button of the menu itself. If no dialog is open,
        // everything is dropped, because the buttons then belong to the screen behind.
        std::erase_if(shown, [](const Scene::Button& button) {
            return !button.place || screen().getDialogCount() == 0 || std::ranges::count(button.labels, "cheats") > 0;
        });
        return shown;
    }

    static bool isMenuOpen() { return app().cheats->content->numChildren() > 1; }
};

TEST_P(CheatTourTest, EveryButtonCanBePressed) {
    play("set maxDoneLevel 30");
    openPage();
    // Kept from before the first press, because the label list is read now and a cheat may change
    // the id later.
    const std::string playerId = appData().playerId;
    std::vector<std::string> labels = buttons();
    std::erase_if(labels, [](const std::string& label) { return label == "blackBack" || label == "cheats"; });
    EXPECT_GE(labels.size(), GetParam().buttonCount);

    std::size_t previewButtonCount = 0;
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        // Two labels tell a state that other buttons change.
        const bool mayBeGone = label.starts_with("Ads O") || label == playerId;
        if (!mayBeGone || std::ranges::count(buttons(), label) > 0) {
            play("tap " + label + "; wait 4");
        }
        const bool throwsOnPurpose = label == "dummy Error1" || label == "rand Error";
        // The two throwing cheats must report exactly one problem that contains the test text. For
        // all others the list must be empty, and Each() holds trivially on an empty list.
        EXPECT_THAT(takeProblems(), testing::AllOf(testing::SizeIs(throwsOnPurpose ? 1 : 0),
                                                   testing::Each(testing::HasSubstr("test Error"))));
        previewButtonCount += tryPreview(label);
        openPage();
    }
    EXPECT_GE(previewButtonCount, GetParam().previewButtonCount);
}

// Starts a level through the menu's own "new level" button, as a named person, so the tour also
// covers the menu during a play test.
constexpr const char* PLAY_TEST =
    R"(level 28; set personId "Alder"; settle; key ctrl; tap new level; key ctrl; settle; tap Play; settle)";

// The two numbers at the end are the least count of buttons on the page and of buttons in the
// dialogs they open.
INSTANTIATE_TEST_SUITE_P(Cheats, CheatTourTest,
                         testing::Values(Tour{"MenuOnMap", "map", "wait 0", 39, 30},
                                         Tour{"MenuInLevel", "level 28", "wait 0", 39, 30},
                                         Tour{"MenuInPlayTest", PLAY_TEST, "wait 0", 40, 30},
                                         Tour{"DialogsOnMap", "map", "tap OtherDialogs; wait 1", 24, 30},
                                         Tour{"DialogsInLevel", "level 28", "tap OtherDialogs; wait 1", 24, 30},
                                         Tour{"EventOnMap", "map", "tap event; wait 1", 16, 12},
                                         Tour{"EventInLevel", "level 28", "tap event; wait 1", 16, 12}),
                         [](const auto& tour) { return tour.param.name; });

using CheatsPlayTest = DevToolsTest;

// Uses the plain play fixture, not the one for developer tools, so the key and the tap in the
// corner must lead nowhere.
TEST_F(PlayTest, NoKeyOrTouchReachesTheDeveloperToolsOfAPlayer) {
    boot();
    play("map; settle; key ctrl; tap 10 10; settle");
    EXPECT_THAT(buttons(), Not(Contains("new level")));
}

TEST_F(CheatsPlayTest, ProgressStaysWithinTheLevels) {
    play("map; settle");
    cheat("open all");
    // From the last level, neither going one further nor opening twenty more may pass the end.
    appData().levelNum = AppData::LEVEL_COUNT;
    cheat("next level");
    cheat("open 20");
    EXPECT_EQ(appData().levelNum, AppData::LEVEL_COUNT);
    EXPECT_EQ(appData().maxDoneLevel, AppData::LEVEL_COUNT);
    EXPECT_EQ(appData().scores.ofLevel(2400), 1000);

    cheat("clear data");
    EXPECT_EQ(appData().maxDoneLevel, 0);
    EXPECT_EQ(appData().personId, "");
}

TEST_F(CheatsPlayTest, TheKeysWinAndLoseOnceTheMenuHasBeenOpen) {
    // Before the menu has been opened, both keys are ignored. Two taps on its button open and
    // close it, and from then on the same keys end the level.
    play("level 28; settle; key v; key l");
    EXPECT_THAT(dialogs(), testing::IsEmpty());
    play("tap cheats; tap cheats; key l; settle");
    EXPECT_THAT(dialogs(), ElementsAre("DefeatDialog"));
    play("key r; settle; key v; settle");
    EXPECT_THAT(dialogs(), ElementsAre("CompleteDialog"));
}

TEST_F(CheatsPlayTest, ATimedLevelCanBeCutShortAndSpedUp) {
    cheat("new level");
    play("tap Play; settle; key ctrl; tap switchTime; tap OtherDialogs; settle; tap Off time; settle");
    EXPECT_EQ(state()["board"]["left"], Value(10));

    // Set by hand in place of a real match. In the one second that follows, the counter falls from
    // 10 to about 5.5, several times faster than the clock.
    loc()->wasFirstMatch = true;
    run(1);
    EXPECT_NEAR(loc()->levelProgress->counter(), 5.5, 0.2);
}

TEST_F(CheatsPlayTest, TheEventPageChangesTheSavedRecord) {
    play("key ctrl; tap event; settle; tap +1 gold key; tap +1 gold key; tap comp lvl2");
    // A reference into the live record: it stays valid only as long as the cheats change the
    // record in place and do not replace it.
    const ChestEventSavableData& saved = *appData().chestEventData;
    EXPECT_EQ(saved.goldKeysCount, 2);
    // The list counts from 0, so the second level is at index 1.
    EXPECT_TRUE(saved.levelsData.at(1).isCompleted);
    play("tap rem keys; tap clear levels");
    EXPECT_EQ(saved.goldKeysCount, 0);
    EXPECT_FALSE(saved.levelsData.at(1).isCompleted);
}

TEST_F(CheatsPlayTest, TheEventPageTellsWhetherTheEventRunsByTheClockOfNow) {
    // The event began an hour ago and lasts 48. Moving the clock by 180'000 seconds, or 50 hours,
    // puts it at hour 51, after the end but within the 24 hours of delay; moving it back makes it
    // run again.
    const Milliseconds start = host().time().now() - std::llround(ChestEventData::HOUR);
    Main::ChestEventConfig = Value::Record{{"startTime", formatIsoUtc(start)},
                                           {"duration", 48},
                                           {"delay", 24},
                                           {"levelsId", Value::List{12, 13, 14}},
                                           {"level_repeats", 2}};
    app().eventsManager->refreshData();
    currentChestEvent()->updateData();
    ASSERT_TRUE(currentChestEvent()->IsEventValid());

    // Nothing on a level screen asks the event for its times, so the page must.
    play("level 28; settle; clock 180000; key ctrl; tap event; settle");
    EXPECT_THAT(texts(), Contains("Event not NOT Available yet"));
    play("tap btn_close2; settle; clock -180000; key ctrl; tap event; settle");
    EXPECT_THAT(texts(), Not(Contains("Event not NOT Available yet")));
}

TEST_F(CheatsPlayTest, TheReportOverlaysShowTheirTextAndLeave) {
    play(R"(log-dialog one\ntwo\nthree; wait 1; tap scroll)");
    // One tap scrolls one line on, so "one" is gone. The two further taps below must stop at the
    // last line and not run past it.
    EXPECT_THAT(texts(), IsSupersetOf({"build by builder", "two\nthree"}));
    EXPECT_THAT(buttons(), Not(Contains("log")));
    play("tap scroll; tap scroll");
    EXPECT_THAT(texts(), Contains("three"));

    play("tap OK; wait 1; bug-dialog it broke; wait 1");
    EXPECT_THAT(texts(), IsSupersetOf({"message: it broke", "wasAnyPurchase: false"}));
    play("tap OK; wait 1");
    EXPECT_THAT(buttons(), Not(Contains("OK")));
}

} // namespace
} // namespace pelmora
