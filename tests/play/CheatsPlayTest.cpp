#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/devtools/cheats/Cheats.h"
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
    const char* place;
    const char* page;
    std::size_t buttonCount;
};

class CheatTourTest : public DevToolsTest, public testing::WithParamInterface<Tour> {
protected:
    void openPage() {
        answerSheets();
        if (isMenuOpen()) {
            play("key ctrl");
        }
        play(std::string(GetParam().place) + "; wait 1");
        answerSheets();
        play(std::string("key ctrl; ") + GetParam().page);
    }

    void answerSheets() {
        for (int count = 0; sheet() != nullptr && count < 10; ++count) {
            choose(sheet()->mainOption > 0 ? sheet()->mainOption : static_cast<int>(sheet()->options.size()));
            run(0.5);
        }
    }

    static bool isMenuOpen() { return app().cheats->content->numChildren() > 1; }
};

TEST_P(CheatTourTest, EveryButtonCanBePressed) {
    play("set maxDoneLevel 30");
    openPage();
    const std::string playerId = appData().playerId;
    std::vector<std::string> labels = buttons();
    std::erase_if(labels, [](const std::string& label) { return label == "blackBack" || label == "cheats"; });
    EXPECT_GE(labels.size(), GetParam().buttonCount);

    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        // Two labels tell a state that other buttons change.
        const bool mayBeGone = label.starts_with("Ads O") || label == playerId;
        if (!mayBeGone || std::ranges::count(buttons(), label) > 0) {
            play("tap " + label + "; wait 4");
        }
        const bool throwsOnPurpose = label == "dummy Error1" || label == "rand Error";
        EXPECT_THAT(takeProblems(), testing::AllOf(testing::SizeIs(throwsOnPurpose ? 1 : 0),
                                                   testing::Each(testing::HasSubstr("test Error"))));
        openPage();
    }
}

INSTANTIATE_TEST_SUITE_P(Cheats, CheatTourTest,
                         testing::Values(Tour{"MenuOnMap", "map", "wait 0", 39},
                                         Tour{"MenuInLevel", "level 28", "wait 0", 39},
                                         Tour{"DialogsOnMap", "map", "tap OtherDialogs; wait 1", 24},
                                         Tour{"DialogsInLevel", "level 28", "tap OtherDialogs; wait 1", 24},
                                         Tour{"EventOnMap", "map", "tap event; wait 1", 16},
                                         Tour{"EventInLevel", "level 28", "tap event; wait 1", 16}),
                         [](const auto& tour) { return tour.param.name; });

using CheatsPlayTest = DevToolsTest;

TEST_F(PlayTest, NoKeyOrTouchReachesTheDeveloperToolsOfAPlayer) {
    boot();
    play("map; settle; key ctrl; tap 10 10; settle");
    EXPECT_THAT(buttons(), Not(Contains("new level")));
}

TEST_F(CheatsPlayTest, ProgressStaysWithinTheLevels) {
    play("map; settle");
    cheat("open all");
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

    loc()->wasFirstMatch = true;
    run(1);
    EXPECT_NEAR(loc()->levelProgress->counter(), 5.5, 0.2);
}

TEST_F(CheatsPlayTest, TheEventPageChangesTheSavedRecord) {
    play("key ctrl; tap event; settle; tap +1 gold key; tap +1 gold key; tap comp lvl2");
    const ChestEventSavableData& saved = *appData().chestEventData;
    EXPECT_EQ(saved.goldKeysCount, 2);
    EXPECT_TRUE(saved.levelsData.at(1).isCompleted);
    play("tap rem keys; tap clear levels");
    EXPECT_EQ(saved.goldKeysCount, 0);
    EXPECT_FALSE(saved.levelsData.at(1).isCompleted);
}

TEST_F(CheatsPlayTest, TheReportOverlaysShowTheirTextAndLeave) {
    play(R"(log-dialog one\ntwo\nthree; wait 1; tap scroll)");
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
