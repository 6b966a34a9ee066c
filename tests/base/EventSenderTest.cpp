/*
 * Checks the order and lifetime rules of an event sender by the letters that handlers append to
 * one string. The fixture's dispatch empties that string, sends the number 7 and returns what was
 * written, so an expected text shows which handlers ran and in what order. Handlers may take
 * nothing, the sender, or the sender and the number.
 */
#include "base/EventSender.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

/// Writes a letter into a shared record for each handler that runs.
struct Ear : Object {
    explicit Ear(std::string& record) : heard(record) {}

    void a() { heard += 'a'; }
    void b() { heard += 'b'; }

    std::string& heard;
};

struct EventSenderTest : testing::Test {
    // Declared before ear, which keeps a reference to it.
    std::string heard;
    std::shared_ptr<Ear> ear = make<Ear>(heard);
    EventSender<Ear, int> event{ear.get()};

    std::string dispatch() {
        heard.clear();
        event.dispatch(7);
        return heard;
    }
};

TEST_F(EventSenderTest, PersistentHandlersAreUniqueAndRunBeforeOneShots) {
    event.listenOnce(ear.get(), &Ear::b);
    event.listenOnce(ear.get(), &Ear::b);
    event.addListener(ear.get(), &Ear::a);
    event.addListener(ear.get(), &Ear::a);
    // Removal affects persistent handlers only: both one-shots of b stay and run after a, which
    // gives "abb".
    event.removeListener(ear.get(), &Ear::b);
    EXPECT_FALSE(event.hasListener(ear.get(), &Ear::b));
    EXPECT_EQ(dispatch(), "abb");
    EXPECT_EQ(dispatch(), "a");
    event.removeListener(ear.get(), &Ear::a);
    EXPECT_FALSE(event.isListened());
}

TEST_F(EventSenderTest, ChangesDuringADispatchCountFromTheNextButOneShotsRunAtOnce) {
    event.addListener(ear.get(), [this] {
        event.freeListeners();
        event.addListener(ear.get(), &Ear::b);
        event.listenOnce([this] { heard += '1'; });
    });
    event.addListener(ear.get(), &Ear::a);
    // The persistent handlers are fixed when the dispatch starts: a still runs though it was freed
    // and b waits for the next one, while the new one-shot runs in this one.
    EXPECT_EQ(dispatch(), "a1");
    EXPECT_EQ(dispatch(), "b");
}

TEST_F(EventSenderTest, DestroyedMidwayItFinishesWithoutASenderAndStaysSilent) {
    event.addListener([this](Ear* sender) {
        EXPECT_EQ(sender, ear.get());
        event.destroy();
    });
    event.addListener(
        [this](Ear* sender, int number) { heard += sender != nullptr ? "sender" : std::to_string(number); });
    event.listenOnce(ear.get(), &Ear::b);
    // After destroy the remaining persistent handler gets a null sender but still the number, and
    // the waiting one-shot is dropped.
    EXPECT_EQ(dispatch(), "7");
    event.addListener(ear.get(), &Ear::a);
    EXPECT_EQ(dispatch(), "");
}

TEST_F(EventSenderTest, AnErrorLeavesTheOneShotsForTheNextDispatch) {
    event.addListener([this] {
        event.freeListeners();
        throw std::runtime_error("handler");
    });
    event.listenOnce(ear.get(), &Ear::b);
    // freeListeners removes the throwing handler but not the one-shot, so the next dispatch gets
    // through to b.
    EXPECT_THROW(dispatch(), std::runtime_error);
    EXPECT_EQ(dispatch(), "b");
}

TEST_F(EventSenderTest, ReceiversAreHeldWeakly) {
    auto other = make<Ear>(heard);
    event.addListener(other.get(), &Ear::a);
    const Callback later = weakly(other.get(), &Ear::b);
    other.reset();
    EXPECT_EQ(dispatch(), "");
    later();
    EXPECT_EQ(heard, "");
}

TEST_F(EventSenderTest, AHandlerMayDestroyItsOwnOwner) {
    struct Box : Object {
        EventSender<Box> closeEvent{this};
        std::string label = "a text too long to be kept inside the string";

        void destroy() { keepUntilFrameEnd(); }
    };
    auto box = make<Box>();
    Box* self = box.get();
    const std::weak_ptr<Box> life = box;
    box->closeEvent.addListener(self, [&] {
        self->destroy();
        box.reset();
    });
    // Goes through self because the handler empties box; the parked Box lives on until
    // releaseParked.
    self->closeEvent.dispatch();
    EXPECT_EQ(self->label.front(), 'a');
    releaseParked();
    EXPECT_TRUE(life.expired());
}

} // namespace
} // namespace pelmora
