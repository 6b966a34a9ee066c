/*
 * Covers what happens to the running app around its screens: leaving and returning, losing focus,
 * muting, the back key, the touch blocker and errors thrown by handlers. The tests play the part
 * of the device through the headless host, sending it to the background, moving its clock or
 * pressing keys, then run frames and look at audio, dialogs, requests and the flushed store. Time
 * away is simulated by moving the clock and passes without frames, whereas run() lets the game
 * work. Controls added by the tests go on the topmost dialog layer so that taps reach them.
 */
#include "display/Display.h"
#include "framework/sound/MusicManager.h"
#include "game/app/AppLayers.h"
#include "game/app/GameBlocker.h"
#include "game/app/sound/SingleSound.h"
#include "game/app/sound/SoundsIndicators.h"
#include "game/dialogs/notices/ExitGameConfirmDialog.h"
#include "game/screens/MainMenu.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

using testing::HasSubstr;
using testing::SizeIs;

constexpr Milliseconds FIVE_MINUTES = 300'000;

class LifecycleTest : public GameTest {
protected:
    // The clock moves while the app is in the background and no frame runs, so the game can notice
    // the absence only by comparing times on its return.
    void stayAway(Milliseconds time) {
        host().goToBackground();
        host().time().moveClock(time);
        host().comeToForeground();
    }

    // Asks the device's audio, not the game's own music manager, so it reports what is really
    // playing.
    bool isMusicPlaying() { return !host().audio().music.empty(); }

    /// Above any dialog that the menu may have opened.
    static std::shared_ptr<SoundsIndicators> addToggles() {
        return make<SoundsIndicators>(appLayers().superDialog, Point{100, 800}, Point{600, 800});
    }

    void tapAButtonThatThrows() {
        // The exception leaves the tap callback and has to be caught by the code that delivers the
        // touch, not by the test.
        const auto button = ButtonUtil::createButton("btn_violetBg", "soundOn", Point{500, 500},
                                                     [] { throw std::out_of_range("no such sweet"); });
        tap(*appLayers().superDialog->addChild(button));
    }
};

TEST_F(LifecycleTest, RefreshesOnlyAfterFiveMinutesAway) {
    boot();
    int syncs = 0;
    app().onSyncData.addListener([&] { ++syncs; });
    // Drops the requests made while booting, so those counted below stem from the returns.
    requests.clear();

    stayAway(FIVE_MINUTES - 1000);
    run(1);
    EXPECT_EQ(syncs, 0);
    EXPECT_THAT(requestsTo("/parse/config"), SizeIs(0));

    // Exactly five minutes is already enough; one second less was not.
    stayAway(FIVE_MINUTES);
    run(1);
    EXPECT_EQ(syncs, 1);
    EXPECT_THAT(requestsTo("/parse/config"), SizeIs(1));
}

TEST_F(LifecycleTest, TheMusicComesBackEvenAfterTwoQuickAbsences) {
    for (const bool hasMediaPlayer : {true, false}) {
        // Set before boot(), so that the game starts its music with or without the device's music
        // player.
        host().audio().offersMusicPlayer = hasMediaPlayer;
        boot();
        stayAway(0);
        run(0.3);
        // The second absence begins 0.3 seconds after the first return, when a restart may still
        // be pending. The two seconds in the background show that such a restart does not play
        // music there.
        host().goToBackground();
        run(2);
        EXPECT_FALSE(app().mus->isPlaying());
        host().comeToForeground();
        run(1);
        EXPECT_TRUE(app().mus->isPlaying());
        shutDown();
    }
}

TEST_F(LifecycleTest, AMuteChosenBeforeTheMusicIsBackHolds) {
    const Callback interruptions[] = {[&] { stayAway(0); },
                                      [&] {
                                          host().setFocus(false);
                                          host().setFocus(true);
                                      }};
    boot();
    const auto toggles = addToggles();
    for (const Callback& interrupt : interruptions) {
        interrupt();
        // No frame runs between the interruption and the tap, so the mute comes before the music
        // has returned. Four seconds then give a delayed restart time to show itself.
        tap(*toggles->musicBtn);
        run(4);
        EXPECT_FALSE(isMusicPlaying());
        EXPECT_EQ(saveStore().flushed["musMuted"], Value(true));

        // Unmuting brings the music back without waiting, and leaves the toggle as the next
        // interruption expects it.
        tap(*toggles->musicBtn);
        EXPECT_TRUE(isMusicPlaying());
    }
}

TEST_F(LifecycleTest, ASingleSoundRestsBetweenPlaysAndObeysTheToggle) {
    boot();
    const auto sound = make<SingleSound>(std::vector{Sound::TimeBackS}, 60);
    const auto playsIn = [&](int frames) {
        host().audio().played.clear();
        for (int frame = 0; frame < frames; ++frame) {
            // Asks for the sound on each frame, so the count shows how often the rest period lets
            // it through.
            sound->playSound();
            sound->step();
        }
        return host().audio().played.size();
    };
    // A play is followed by 60 frames of rest, so plays fall on frames 1, 62 and 123. The first 61
    // frames hold one of them, the next 62 hold two.
    EXPECT_EQ(playsIn(61), 1);
    EXPECT_EQ(playsIn(62), 2);

    const auto toggles = addToggles();
    tap(*toggles->soundBtn);
    EXPECT_EQ(playsIn(100), 0);
    EXPECT_EQ(saveStore().flushed["sndMuted"], Value(true));
}

TEST_F(LifecycleTest, TheBackKeyOpensAndClosesTheExitQuestionOnAReadyScreen) {
    launch();
    // Right after launch() no screen is ready, so this key press must be dropped, not remembered
    // until the screen appears.
    host().pressKey("back");
    waitForScreen();
    EXPECT_FALSE(screen().getDialog<ExitGameConfirmDialog>());

    host().pressKey("back");
    EXPECT_TRUE(screen().getDialog<ExitGameConfirmDialog>());
    // The second press answers the question by closing it. The game must not take it as a request
    // to exit.
    host().pressKey("back");
    run(1);
    EXPECT_FALSE(screen().getDialog<ExitGameConfirmDialog>());
    EXPECT_FALSE(host().isExitRequested());
}

TEST_F(LifecycleTest, TheBlockerTakesTouchesForSevenSecondsAfterItsLastRaising) {
    boot();
    const Sprite& layer = *appLayers().superDialog;
    app().gameBlocker->createBlock();
    run(3);
    app().gameBlocker->createBlock();
    // Counted from the second raising, 6.9 seconds are still blocked and 7.1 are not. Had the
    // first raising set the end, the block would have gone after 7 seconds in all.
    run(6.9);
    EXPECT_EQ(layer.numChildren(), 2);
    EXPECT_TRUE(layer.contains(display().hitTest({10, 10})));
    run(0.2);
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST_F(LifecycleTest, AnErrorInAHandlerAsksOnceIsReportedOnceAndTheGameGoesOn) {
    boot();
    tapAButtonThatThrows();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->title, getText("title_allow"));
    // Nothing is sent until the player has answered. The first choice allows the report.
    EXPECT_THAT(requestsTo("classes/Errors"), SizeIs(0));
    choose(1);

    tapAButtonThatThrows();
    run(1);
    EXPECT_EQ(sheet(), nullptr);
    // The same error is thrown twice but reported once, and the question is not repeated.
    ASSERT_THAT(requestsTo("classes/Errors"), SizeIs(1));
    EXPECT_THAT(requestsTo("classes/Errors")[0].body, HasSubstr("no such sweet"));
    EXPECT_THAT(app().getErrorDescription(), HasSubstr("screen=pelmora::MainMenu&"));
    EXPECT_THAT(takeProblems(), SizeIs(1));
    goTo<MainMenu>();
}

TEST_F(LifecycleTest, AnEarlyErrorsQuestionWaitsForTheTexts) {
    launch();
    // Throws something other than a standard exception, at a time when the texts are not loaded.
    // The question therefore waits for the first screen.
    guarded([] { throw 42; });
    EXPECT_EQ(sheet(), nullptr);
    waitForScreen();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->text, getText("desc_allow"));
    choose(2);
    run(1);
    // A refusal is a decision too: it is saved, so the player need not be asked again, and nothing
    // is sent.
    EXPECT_EQ(saveStore().flushed["hasPlayerDecidedConcerningErrorDataCollecting"], Value(true));
    EXPECT_THAT(requestsTo("classes/Errors"), SizeIs(0));
    EXPECT_THAT(takeProblems(), testing::ElementsAre("uncaught error: 42"));
}

} // namespace

} // namespace pelmora
