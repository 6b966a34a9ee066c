/*
 * Tests tweens, delayed calls and clocks by running a headless host for a number of frames or
 * seconds. Most callbacks come from note and add a letter to order, so that one string tells which
 * ran, how often and in what sequence.
 */
#include "base/Diagnostics.h"
#include "display/Display.h"
#include "headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

struct ClockTest : testing::Test {
    HeadlessHost host;
    std::shared_ptr<Sprite> sprite = make<Sprite>();
    std::string order;

    // The callback points back at the fixture, so it must not run after the test has ended.
    Callback note(char mark) {
        return [this, mark] { order += mark; };
    }
};

TEST_F(ClockTest, ATweenReadsItsStartWhenItsDelayEndsAndLandsOnTheFrame) {
    globalClock().tween(sprite, 0.5).x(100).delay(0.1).onComplete(note('c'));
    sprite->setX(40);
    // At 60 frames a second the delay takes 6 frames and the tween 30. The start is read as 40
    // after the delay, so 15 frames later x is halfway to 100, at 70. Frame 35 is still short of
    // the end and frame 36 lands on it.
    host.runFrames(6 + 15);
    EXPECT_NEAR(sprite->x(), 70, 1e-6);
    host.runFrames(14);
    EXPECT_EQ(order, "");
    host.runFrames(1);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(order, "c");
}

TEST_F(ClockTest, RemovedTweensAndThoseOfAFreedTargetNeverComplete) {
    auto other = make<Sprite>();
    globalClock().tween(sprite, 0.1).x(1).onComplete(note('x'));
    globalClock().tween(sprite, 0.1).y(1).onComplete(note('y'));
    globalClock().tween(other, 0.1).y(1).onComplete(note('o'));
    globalClock().tween(nullptr, 0.1).onComplete(note('t'));
    globalClock().removeTweens(sprite);
    // Drops the last reference to the target, whose tween must then end without its callback. The
    // tween with no target at all still completes.
    other.reset();
    host.run(1);
    EXPECT_EQ(order, "t");
    EXPECT_EQ(globalClock().size(), 0);
}

TEST_F(ClockTest, ATweenThatItsOwnCallbackRemovesGoesNoFurther) {
    const auto other = make<Sprite>();
    // Removal in onStart comes before x is written, so x stays 0; removal in onUpdate still has to
    // stop onComplete.
    globalClock().tween(sprite, 0).x(1).onComplete(note('s')).onStart([&] { globalClock().removeTweens(sprite); });
    globalClock().tween(other, 0).x(1).onComplete(note('u')).onUpdate([&] { globalClock().removeTweens(other); });
    host.runFrames(2);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(order, "");
}

TEST_F(ClockTest, AClockMayBeChangedAndEvenFreedDuringItsOwnPass) {
    auto clock = make<AnimationClock>();
    globalClock().add(clock);
    std::shared_ptr<DelayedCall> doomed;
    // The first pass runs 'a', which removes a call still ahead and adds enough calls to make the
    // list grow. New calls wait for the next pass, so 'b' follows. In that next pass 'c' empties
    // the clock and frees it, so no 'x' runs.
    clock->delayCall(0, [&] {
        order += 'a';
        clock->remove(doomed);
        for (int i = 0; i < 100; ++i) {
            clock->delayCall(1, note('x'));
        }
        clock->delayCall(0, [&] {
            order += 'c';
            clock->purge();
            clock.reset();
        });
        clock->delayCall(0, note('x'));
    });
    doomed = clock->delayCall(0, note('x'));
    clock->delayCall(0, note('b'));
    host.runFrames(1);
    EXPECT_EQ(order, "ab");
    host.run(2);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(globalClock().size(), 0);
}

TEST_F(ClockTest, DetachedAndStoppedClocksStandStillButTheIndependentOneRuns) {
    const auto board = make<AnimationClock>();
    // The last argument is the number of calls, where 0 means without end; left out, it is one.
    board->delayCall(0.5, note('b'), 0);
    globalClock().delayCall(0.5, note('g'));
    independentClock().delayCall(0.5, note('i'), 2);
    display().stop();
    host.run(2);
    display().start();
    host.run(1);
    globalClock().add(board);
    host.run(1.5);
    // "ii" falls in the stopped 2 seconds and "g" in the next one. The board counts only from when
    // it is added, so 1.5 seconds give three calls.
    EXPECT_EQ(order, "iigbbb");
}

TEST_F(ClockTest, AnErrorInOneCallbackIsReportedAndTheRestGoOn) {
    setUncaughtErrorHandler([this](const std::exception_ptr& error) { order += messageOf(error); });
    globalClock().delayCall(0, [] { throw std::runtime_error("oops "); });
    globalClock().delayCall(0, note('n'));
    host.run(1);
    EXPECT_EQ(order, "oops n");
}

TEST_F(ClockTest, WorkForTheForegroundWaitsForIt) {
    display().whenInForeground(note('a'));
    host.goToBackground();
    display().whenInForeground(note('b'));
    host.run(1);
    EXPECT_EQ(order, "a");
    // Runs the waiting work before it returns, as no frame passes before the check.
    host.comeToForeground();
    EXPECT_EQ(order, "ab");
}

TEST_F(ClockTest, APathPassesThroughItsPointsAndEveryEaseJoinsZeroToOne) {
    globalClock().tween(sprite, 1).path({{50, 80}, {100, 0}}, 1.7);
    host.run(0.5);
    EXPECT_NEAR(sprite->x(), 50, 1e-6);
    EXPECT_NEAR(sprite->y(), 80, 1e-6);
    host.run(0.5);
    EXPECT_EQ(sprite->position(), (Point{100, 0}));

    for (const char* name :
         {"LINEAR", "easeIn", "easeOut", "easeInOut", "easeInBack", "easeOutBack", "easeOutBounce"}) {
        double previous = 0;
        for (int i = 0; i <= 1000; ++i) {
            const double value = eased(easeNamed(name), i / 1000.0);
            // Compares each value with the one before and stores it in the same step. The first is
            // compared with 0, and the last is left in previous for the check against 1.
            ASSERT_NEAR(value, std::exchange(previous, value), 0.01) << name << " jumps at " << i;
        }
        EXPECT_NEAR(previous, 1, 1e-9) << name;
    }
}

} // namespace
} // namespace pelmora
