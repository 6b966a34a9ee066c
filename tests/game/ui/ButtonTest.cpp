/*
 * Checks what the buttons share: when a press becomes a tap, how they repeat, squash and take
 * their place, and what a handler may do to its own button. show() puts a button on the top layer,
 * where nothing covers it, and from there it is either tapped through the host or sent single
 * touch phases with send(). Most handlers are the shared count callback, so the calls field tells
 * how often a button fired and is set back to 0 where several are tried in turn.
 */
#include "display/Display.h"
#include "game/app/AppLayers.h"
#include "game/ui/Language.h"
#include "game/ui/buttons/AnimatedButton.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "game/ui/buttons/ImageButtons.h"
#include "game/ui/buttons/LanguageButton.h"
#include "game/ui/buttons/TextButton.h"
#include "platform/Input.h"
#include "support/GameTest.h"
#include "support/Shown.h"

namespace pelmora {
namespace {

using namespace ButtonUtil;
using testing::Contains;
using testing::ElementsAre;

// In design pixels, so screen positions have to be compared with adaptSize() of it.
constexpr Point PLACE{400, 400};

class ButtonTest : public GameTest {
protected:
    int calls = 0;
    const Callback count = [this] { ++calls; };

    void SetUp() override { boot(); }

    template <class T>
    static std::shared_ptr<T> show(std::shared_ptr<T> button) {
        return appLayers().superDialog->addChild(std::move(button));
    }

    // Goes straight to the button's event without looking for what lies under the point, so a
    // press can end anywhere.
    static void send(TouchButton& button, TouchPhase phase, Point at = {}) {
        button.touchEvent.dispatch({.phase = phase, .global = at, .previousGlobal = at, .target = nullptr});
    }
};

TEST_F(ButtonTest, OnlyAReleaseNearThePressIsATap) {
    const auto button = show(createButton("btn_redBg", "menuSign", PLACE, count));
    // A release exactly at the limit is already too far; only a shorter way counts. A cancelled
    // touch is no tap even without any movement.
    const double limit = adaptSize(TouchButton::MIN_DISTANCE);
    const struct {
        TouchPhase end;
        double travel;
        int calls;
    } releases[] = {{TouchPhase::Ended, limit - 1, 1}, {TouchPhase::Ended, limit, 0}, {TouchPhase::Cancelled, 0, 0}};
    for (const auto& release : releases) {
        calls = 0;
        send(*button, TouchPhase::Began);
        EXPECT_EQ(button->btnBackImage->color(), rgb(150, 150, 150));
        send(*button, release.end, {release.travel, 0});
        // The grey of the press has to go however the touch ends, or the button would stay dark.
        EXPECT_EQ(button->btnBackImage->color(), WHITE);
        EXPECT_EQ(calls, release.calls) << release.travel;
    }
}

TEST_F(ButtonTest, AHeldButtonRepeatsFasterAfterASecond) {
    const auto button = show(createButton("btn_redBg", "", PLACE, count));
    // A step before the press must not count towards the holding time.
    button->step();
    send(*button, TouchPhase::Began);
    for (int frame = 0; frame < 66; ++frame) {
        button->step();
    }
    // 66 frames are 1.1 seconds: seven calls at the slow pace and three at the fast one.
    EXPECT_EQ(calls, 7 + 3);
}

TEST_F(ButtonTest, AHandlerMaySilenceOrDestroyItsButton) {
    // The handler runs while the button is still sending out its tap, so taking away the listener
    // at that point has to work.
    const auto silenced = show(createGreenButton("Once", PLACE, [this](TouchButton* button) {
        ++calls;
        button->removeListener();
    }));
    tap(*silenced);
    tap(*silenced);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(silenced->isListening());

    // A weak pointer, so that the test does not keep the button alive and expired() can show that
    // nobody else does. The second destroy() must do nothing.
    const std::weak_ptr<TouchButton> destroyed = show(createGreenButton("Gone", PLACE, [](TouchButton* button) {
        button->destroy();
        button->destroy();
    }));
    // The pointer from lock() lives until the end of this statement, so the button lasts through
    // the tap and can go only after it.
    host().tap(destroyed.lock()->getBounds(nullptr).center());
    EXPECT_TRUE(destroyed.expired());
}

TEST_F(ButtonTest, EveryKindIsDrawnAtItsPlaceAndTakesATap) {
    // Each button needs a face of its own, since a display object can have only one parent.
    const auto face = [] {
        auto image = makeImage("btn_blueBg");
        image->setTouchable(true);
        return image;
    };
    // The empty green button and the red one with sixty letters show both ends of the range: 156 +
    // 16 at the least and 156 + 520 + 16 at the most.
    const struct {
        Button button;
        double width; // In design pixels; 0 where the art or the font decides.
    } kinds[] = {
        {createCloseButton(PLACE, count), 0},
        {createAddDiamondsButton(PLACE, count), 0},
        {createPlayGameButton(PLACE, count), 320},
        {createLevelPackButton(7, PLACE, count), 200},
        {createGreenButton("", PLACE, count), 156 + 16},
        {createRedButton(std::string(60, 'W'), PLACE, count), 156 + 520 + 16},
        {createVoiletButton("Rate", PLACE, count), 0},
        {createSkipButton("Skip", PLACE, count), 0},
        {createShopItemButton("1.99", PLACE, count), 156 + 250},
        {createFacebookButton("Connect", PLACE, count), 476},
        {createFacebookButton("Connect", PLACE, count, true), 156 + 662},
        {createFacebookShareButton("Share", PLACE, count), 476},
        {createAppleButton("Log out", PLACE, count), 476},
        {createUseTimeButton("Play on", PLACE, count), 156 + 662},
        {createDiamondGreenButton(346, "19", PLACE, count), 156 + 346},
        {createShopVioletButton(true, 400, "Packs", PLACE, count, 300), 400},
        {createLargeGreenButton(false, 400, "Packs", PLACE, count), 400},
        {createContactButton("Other", PLACE, count, 900), 900},
        {createTextButton(200, "Go", PLACE, count), 200},
        {createCheatButton(480, "Win", PLACE, count), 480},
        {createTextButtonWithTexture("btn_redBg", "A long text", PLACE, count, 300, 120, 62, nullptr, true), 300},
        {createDisplObjButton(face(), "menuSign", PLACE, count), 0},
        {createDisplayTextButton(face(), "", PLACE, count), 0},
        {createHitArea({PLACE.x, PLACE.y, 300, 100}, count), 300},
    };
    for (const auto& [button, designWidth] : kinds) {
        // Names the button in a failure message, as the table has no names of its own.
        SCOPED_TRACE(testing::PrintToString(button->labels()));
        EXPECT_NEAR(button->bounds().x, adaptSize(PLACE.x), 1);
        EXPECT_NEAR(button->bounds().y, adaptSize(PLACE.y), 1);
        if (designWidth > 0) {
            EXPECT_NEAR(button->width(), adaptSize(designWidth), 1);
        }
        calls = 0;
        tap(*show(button));
        EXPECT_EQ(calls, 1);
        // All the buttons share one place, so each has to go before the next is tapped.
        button->destroy();
    }
}

TEST_F(ButtonTest, HandsOverItsIdAndCallsNothingWhileLocked) {
    int id = 0;
    // The last argument is the id, and the handler must be given that same 3.
    tap(*show(createDisplObjButton(
        make<Quad>(99, 99), "", PLACE, [&](int given) { id = given; }, nullptr, true, 3)));
    EXPECT_EQ(id, 3);

    tap(*show(createBonusButton("bomb1", Point{900, 900}, false, count)));
    EXPECT_EQ(calls, 0);
}

TEST_F(ButtonTest, ASquashReturnsBothDisplaysToRest) {
    const auto back = make<Quad>(99, 99);
    const auto front = make<Quad>(50, 50);
    // Starts away from full size, so the test can tell a return to the button's own scale from a
    // reset to 1.
    front->setScaleX(0.8);
    const auto button = show(createDisplayObjectsButton(back, front, PLACE, count, false));
    send(*button, TouchPhase::Began);
    host().runFrames(5);
    // After five frames the two are squashed by different shares: the back to 0.887 of its size,
    // the front to 0.643 / 0.8, about 0.8 of its own.
    EXPECT_NEAR(back->scaleX(), 0.887, 0.01);
    EXPECT_NEAR(front->scaleX(), 0.643, 0.01);
    // Unlike the red button in the first test, this one keeps its colour while pressed.
    EXPECT_EQ(back->color(), WHITE);
    run(0.3);
    EXPECT_EQ(back->bounds(), (Rect{0, 0, 99, 99}));
    EXPECT_DOUBLE_EQ(front->scaleX(), 0.8);
}

TEST_F(ButtonTest, TheLanguageButtonGoesRoundAndTheChoiceIsKept) {
    {
        // The inner block lets go of the button before restart() brings the game down.
        const auto button = show(make<LanguageButton>(PLACE));
        std::vector<std::string> flags;
        // One tap for each language makes a full round, so the list ends with the flag it started
        // from, flagUS.
        for (int taps = 0; taps < LANGUAGE_COUNT; ++taps) {
            tap(*button);
            flags.push_back(button->labels().front());
        }
        EXPECT_THAT(flags, ElementsAre("flagUA", "flagGR", "flagFR", "flagSP", "flagPT", "flagIT", "flagNR", "flagUS"));
        // Each new flag has to replace the old one; otherwise the children would pile up with
        // every tap.
        EXPECT_EQ(button->numChildren(), 2);

        // Just one of these two presses moves the choice on, from flagUS to the first flag of the
        // round, flagUA. That is the language found again after the restart.
        send(*button, TouchPhase::Began);
        send(*button, TouchPhase::Cancelled);
        send(*button, TouchPhase::Began);
        send(*button, TouchPhase::Ended, {500, 500});
        EXPECT_THAT(textsIn(*screen().content), Contains(getText(Language::txt_play)));
    }
    restart();
    EXPECT_EQ(Language::current, Language::ukr_lang);
}

} // namespace
} // namespace pelmora
