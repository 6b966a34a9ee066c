/*
 * Tests controllers and views on a bare headless host, without starting the game. Delayed calls
 * are put on the global clock, and the host is run for some seconds to see which of them fire.
 * Weak pointers reveal when an object is really released, since a pending call can keep its owner
 * alive. The remaining tests cover the escaping of picture addresses and the format of log lines.
 */
#include "display/Display.h"
#include "game/app/FriendData.h"
#include "game/app/Log.h"
#include "game/app/View.h"
#include "headless/HeadlessHost.h"
#include "support/ConsoleRecorder.h"

#include <gmock/gmock.h>

namespace pelmora {

namespace {

class ControllerTest : public testing::Test {
protected:
    HeadlessHost host;
    int calls = 0;
    const Callback count = [this] { ++calls; };
};

// The using declaration makes the inherited method public, so a test can call it from outside the
// view.
class PulsingView : public View {
public:
    using View::addLiveContent;
};

TEST_F(ControllerTest, APlainControllersCallOutlivesItsDestructionAndThenLetsGo) {
    auto controller = make<Controller>();
    const std::weak_ptr<Controller> life = controller;
    controller->addDelayedCall(globalClock(), 1, count);
    controller->destroy();
    controller = nullptr;
    // The pending call is then the last owner of the controller. Once it has fired the reference
    // must go, or the controller would leak.
    host.run(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(life.expired());
}

TEST_F(ControllerTest, AViewsCallsEndWithIt) {
    auto view = make<View>();
    const std::weak_ptr<View> life = view;
    view->createContent(shared(&display().stage()));
    view->addDelayedCall(globalClock(), 0.1, count);
    // A repeat count of 0 means without end, so this call fires at 1 and 2 seconds until the view
    // goes at 2.5. With the one at 0.1 that makes three; the cancelled call adds none.
    view->addDelayedCall(globalClock(), 1, count, 0);
    view->addDelayedCall(globalClock(), 0.2, count).destroy();
    view->addDelayedCall(globalClock(), 2.5, [&] {
        view->destroy();
        // Destroying twice must be harmless. The exchange also gives up the test's own reference,
        // so the running callback alone has to keep the view alive until it returns.
        std::exchange(view, nullptr)->destroy();
        EXPECT_FALSE(life.expired());
    });
    host.run(5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(display().stage().numChildren(), 0);
    EXPECT_TRUE(life.expired());
}

TEST_F(ControllerTest, LiveContentSwingsAboutItsScaleUntilItsViewGoes) {
    const auto view = make<PulsingView>();
    const auto button = make<Sprite>();
    button->setScale(0.5);
    view->addLiveContent(button);
    // The scale swings by 3 percent about the button's own 0.5, not about 1, and changes ends
    // every 0.9 seconds, starting at the upper one.
    for (const double scale : {0.515, 0.485, 0.515, 0.485}) {
        EXPECT_NEAR(button->scaleY(), scale, 1e-6);
        host.run(0.9);
    }
    // This tween was not started by the view, yet destroying the view must end it too, as it
    // concerns the view's live content.
    globalClock().tween(button, 1).alpha(0);
    view->destroy();
    EXPECT_FALSE(globalClock().containsTweens(button.get()));
}

TEST_F(ControllerTest, AFriendsIdCannotChangeThePicturesAddress) {
    const auto person = FriendData::createFriendDataFromCloudObject(Value::Record{{"fbId", "../me?x=1#"}});
    // The slash, question mark, equals sign and hash are percent-encoded, so the id stays a single
    // path segment and cannot add a path or a query.
    EXPECT_EQ(person.pictureURL, Settings().graphUrl + "/..%2Fme%3Fx%3D1%23/picture?type=large");
}

TEST(LogTest, JoinsItsArgumentsBehindAPrefix) {
    const ConsoleRecorder console;
    Log::traceRed("a", nullptr, 1);
    Log::traceError("x");
    Log::showDevDialog("unseen");
    // A null argument leaves an empty place between the commas. An error line carries no prefix,
    // and the dialog text reaches neither the console nor the collected messages.
    EXPECT_THAT(console.lines, testing::ElementsAre("LOG.R:  a,,1", "x"));
    EXPECT_EQ(Log::traceMessages, Log::DEFAULT_DEV_LOG_TEXT);
}

} // namespace

} // namespace pelmora
