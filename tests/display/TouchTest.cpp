/*
 * Drives pointer, wheel and key input through a headless host into the stage and checks who hears
 * it. Objects wrapped by the fixture write their touches into one shared string, so a single
 * comparison covers receiver, phase and order. The scroll tests read the list's position instead,
 * and run the host's clock while a fling, a spring back or a wheel turn plays out.
 */
#include "display/Display.h"
#include "display/Image.h"
#include "display/controls/ScrollBar.h"
#include "display/controls/ScrollContainer.h"
#include "display/controls/TextInput.h"
#include "headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

struct TouchTest : testing::Test {
    HeadlessHost host;
    Stage& stage = display().stage();
    std::string heard;

    /// Notes "aB" when a touch begins on the object marked 'a', then M for moved, E for ended and C for cancelled.
    template <class T>
    std::shared_ptr<T> listened(char mark, std::shared_ptr<T> object) {
        // The phase's enum value is the index into the letters, so both must keep the same order.
        // The phase at 'S' writes nothing.
        object->touchEvent.addListener([this, mark](DisplayObject*, const Touch& touch) {
            const char phase = "HBMSEC"[static_cast<int>(touch.phase)];
            heard += phase == 'S' ? "" : std::string{mark, phase, ' '};
        });
        return object;
    }

    std::shared_ptr<ScrollContainer> addList() {
        // A view 400 high over content 2400 high can scroll from 0 to 2000.
        auto list = stage.addChild(make<ScrollContainer>(Axis::Vertical, 500, 400));
        list->content().addChild(listened('c', make<Quad>(300, 2400)));
        return list;
    }
};

TEST_F(TouchTest, TheTopmostTouchableTakesItKeepsItAndPassesItUp) {
    const auto parent = stage.addChild(listened('p', make<Sprite>()));
    parent->addChild(listened('a', make<Quad>(500, 500)));
    parent->addChild(listened('b', make<Quad>(100, 100)))->setAlpha(0);
    parent->addChild(listened('x', make<Quad>(100, 100)))->setVisible(false);
    parent->addChild(listened('x', make<Quad>(100, 100)))->setTouchable(false);
    // The drag ends outside 'b', which still gets the move and the end, since a touch stays with
    // the object it began on. The later move without a press finds 'a' and is heard as 'H'.
    host.drag({50, 50}, {300, 300}, 1);
    host.point(Pointer::Action::Move, {200, 200});
    EXPECT_EQ(heard, "bB pB bM pM bE pE aH pH ");
}

TEST_F(TouchTest, ATargetThatLeavesTheStageHandsTheTouchToWhatLiesBelow) {
    stage.addChild(listened('a', make<Quad>(100, 100)));
    stage.addChild(listened('b', make<Quad>(100, 100)))->touchEvent.addListener([](DisplayObject* self) {
        self->removeFromParent(true);
    });
    host.tap({50, 50});
    EXPECT_EQ(heard, "bB aE ");
}

TEST_F(TouchTest, ADragCancelsTheTapAndFlingsOnToRestInsideTheRange) {
    const auto list = addList();
    host.drag({100, 300}, {100, 297}, 1);
    EXPECT_EQ(std::exchange(heard, ""), "cB cM cE ");

    host.drag({100, 300}, {100, 100}, 5);
    EXPECT_EQ(heard, "cB cM cC ");
    ASSERT_TRUE(host.runUntil([&] { return !list->isScrolling(); }));
    EXPECT_GT(list->scrollPosition(), 400);

    list->setScrollPosition(0);
    list->setElasticity(0.2);
    host.point(Pointer::Action::Down, {400, 100});
    host.point(Pointer::Action::Move, {400, 200});
    // The finger pulls 100 past the start and the elasticity lets a fifth of that through: 100 *
    // 0.2 = 20 below 0.
    EXPECT_NEAR(list->scrollPosition(), -20, 1e-9);
    host.point(Pointer::Action::Up, {400, 200});
    host.run(1);
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(TouchTest, TheWheelTheThumbAndTheStepButtonsScroll) {
    const auto list = addList();
    const auto part = [] { return make<Quad>(20, 20); };
    const auto bar = make<ScrollBar>(ScrollBar::Skin{part(), part(), part(), part(), 60}, 400);
    bar->setX(480);
    list->setScrollBar(bar);

    host.turnWheel({100, 100}, -2);
    host.run(3);
    EXPECT_NEAR(list->scrollPosition(), 120, 3);
    // Pulling down to 900 goes far past the bar, which is 400 long, so the position stops at the
    // end of the range, 2000. The tap on the step button then takes off 100.
    host.drag({480, 60}, {480, 900});
    EXPECT_EQ(list->scrollPosition(), 2000);
    host.tap({480, 10});
    EXPECT_EQ(list->scrollPosition(), 1900);
}

TEST_F(TouchTest, ATextInputTakesLettersOnlyWhileItHasTheFocus) {
    const auto input = stage.addChild(make<TextInput>(100, 30, TextFormat{}, 2));
    host.type("x");
    host.tap({10, 10});
    // The limit of 2 counts characters, not bytes: "é" still fits after "1", "3" is refused, and
    // one backspace removes "é" whole.
    for (const char* typed : {"1", "é", "3"}) {
        host.type(typed);
    }
    host.pressKey("backspace");
    host.tap({300, 300});
    host.type("x");
    EXPECT_EQ(input->text(), "1");
}

} // namespace
} // namespace pelmora
