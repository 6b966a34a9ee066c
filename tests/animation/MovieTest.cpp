/*
 * Plays small movies step by step and checks their frames, labels, completion and display. The
 * tests lean on one movie of ten frames, whose labels and completions are noted in a shared list
 * of events. Time comes from direct calls to advanceTime(), or from the global clock and the host
 * where the stage matters. Later tests build movies of their own to check tweening, colours,
 * nesting, sample movies and the player.
 */
#include "LibraryFixture.h"
#include "animation/Free.h"
#include "animation/movie/MoviePlayer.h"
#include "animation/movie/SampleMovie.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

// One frame at the library's 30 frames a second.
constexpr double TICK = 1.0 / 30;

struct MovieTest : LibraryFixture {
    /// Ten frames, with the label "a" on frame 1 and "b" on frame 5.
    std::shared_ptr<Movie> ten = movieOf({R"({"ref": "dot"}, {"ref": "dot", "label": "a", "duration": 4},
                                             {"ref": "bar", "label": "b", "duration": 5})"});
    std::vector<std::string> events;

    MovieTest() {
        ten->labelPassed.addListener([this](Movie*, const std::string& label) { events.push_back(label); });
        ten->completeEvent.addListener([this] { events.emplace_back("complete"); });
    }

    // Added after the listener that keeps the notes, so a label is already in the events when the
    // action throws or releases the movie.
    void onLabel(const std::string& wanted, const Callback& action) const {
        ten->labelPassed.addListener([=](Movie*, const std::string& label) {
            if (label == wanted) {
                action();
            }
        });
    }
};

TEST_F(MovieTest, PlayedOnceItStopsOnItsLastFrameAndCompletesOnce) {
    ten->playOnce();
    // Each step of 0.1 seconds is 3 frames. The fourth would reach 12 but stays on 9, and the last
    // changes nothing more.
    for (const int frame : {3, 6, 9, 9, 9}) {
        ten->advanceTime(0.1);
        EXPECT_EQ(ten->frame(), frame);
    }
    EXPECT_THAT(events, ElementsAre("a", "b", Movie::LAST_FRAME, "complete"));
    // On the last frame there is nothing left to play; only a jump back makes it play again.
    EXPECT_FALSE(ten->play().isPlaying());
    EXPECT_TRUE(ten->goTo(0).playOnce().isPlaying());
}

TEST_F(MovieTest, ALoopPassesEveryLabelAndShowsTheFirstDisplayAgain) {
    ten->goTo(8);
    // From frame 8 this passes 9, 0 and 1 and ends on 2.
    ten->advanceTime(4 * TICK);
    EXPECT_THAT(events, ElementsAre(Movie::LAST_FRAME, Movie::FIRST_FRAME, "a"));

    ten->goTo(9).advanceTime(TICK);
    // The layer keeps one display for "dot" and one for "bar". Back on frame 0 the first one must
    // be visible again and must answer to the layer's name.
    EXPECT_EQ(ten->getChildByName("layer0"), ten->getChildAt(0));
    EXPECT_TRUE(ten->getChildAt(0)->visible());
    EXPECT_FALSE(ten->getChildAt(1)->visible());

    events.clear();
    ten->advanceTime(11 * TICK);
    EXPECT_THAT(events, ElementsAre("a", "b", Movie::LAST_FRAME, Movie::FIRST_FRAME, "a"));
}

TEST_F(MovieTest, AtItsOwnRateNoFrameIsRepeatedOrSkipped) {
    // A thirtieth has no exact binary form, so errors could pile up over many ticks; none may cost
    // or add a frame.
    for (int tick = 1; tick < 5000; ++tick) {
        ten->advanceTime(TICK);
        ASSERT_EQ(ten->frame(), tick % 10) << tick;
    }
}

TEST_F(MovieTest, AJumpFromAHandlerCutsTheStepShortAndAStopCompletesIt) {
    // The handler runs on the first of six ticks, and the other five must not carry the movie on
    // from where it jumped.
    onLabel("a", [&] { ten->goTo(Movie::LAST_FRAME).stop(); });
    ten->advanceTime(6 * TICK);
    EXPECT_EQ(ten->frame(), 9);
    EXPECT_THAT(events, ElementsAre("a", Movie::LAST_FRAME, "complete"));
}

TEST_F(MovieTest, AHandlerThatThrowsDoesNotFreezeTheMovie) {
    onLabel("a", [] { throw std::runtime_error("oops"); });
    EXPECT_FAILS_WITH(ten->advanceTime(0.1), "oops");
    // The step that failed still counts: 3 frames from it and 3 from this one give 6.
    ten->advanceTime(0.1);
    EXPECT_EQ(ten->frame(), 6);
}

TEST_F(MovieTest, AHandlerThatThrowsOnTheLastStepOnlyDelaysTheCompletion) {
    ten->playOnce();
    onLabel("b", [] { throw std::runtime_error("oops"); });
    // The exception on frame 5 cuts off the end of the step, so the last frame's label is never
    // noted. The completion follows in a later step, and only once.
    EXPECT_FAILS_WITH(ten->advanceTime(0.4), "oops");
    ten->advanceTime(TICK);
    ten->advanceTime(TICK);
    EXPECT_EQ(ten->frame(), 9);
    EXPECT_THAT(events, ElementsAre("a", "b", "complete"));
}

TEST_F(MovieTest, AHandlerMayReleaseTheMovie) {
    globalClock().add(stage.addChild(ten));
    ten->playOnce();
    // Captures the fixture's pointer by reference. A copy held by the movie's own listener would
    // keep the movie alive for good.
    onLabel("a", [&] { ten = free(ten); });
    // Taken before the release, to show that neither the clock nor the stage holds on to the movie
    // afterwards.
    const std::weak_ptr<Movie> watched = ten;
    globalClock().advanceTime(1);
    host.runFrames(1);
    EXPECT_THAT(events, ElementsAre("a"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(MovieTest, LeavingTheStageTakesAMovieOffItsClock) {
    const auto holder = stage.addChild(make<Sprite>());
    globalClock().add(holder->addChild(ten));
    host.run(0.1);
    holder->removeFromParent();
    // Coming back to the stage does not put the movie back on the clock, so it stays on the 3
    // frames of the first run.
    stage.addChild(holder);
    host.run(0.1);
    EXPECT_EQ(ten->frame(), 3);
}

TEST_F(MovieTest, MisuseFailsWithAClearMessage) {
    EXPECT_FAILS_WITH(ten->goTo(10), "Invalid frame [frame=10 validRange=0-9]");
    EXPECT_FAILS_WITH(ten->goTo("z"), "No such label 'z'");
    EXPECT_FAILS_WITH(ten->goTo(1.5), "Movie position must be an int frame or String label");
    EXPECT_FAILS_WITH(ten->advanceTime(-0.5), "Invalid time [dt=-0.5]");
    // A movie without layers has no frames, so its last frame comes out as -1. A layer without
    // keyframes has an error of its own.
    EXPECT_FAILS_WITH((void)movieOf({}), "Invalid frame [frame=0 validRange=0--1]");
    EXPECT_FAILS_WITH((void)movieOf({""}), "Vorn: no keyframes at m movie at layer layer0");
}

TEST_F(MovieTest, AMovieOfOneFrameNeverCompletes) {
    const auto library = load({movie("one", {R"({"ref": "dot"})"})});
    // A full second passes, time for 30 frames, and the callback must not run.
    ImageUtil::createOnePlayMovie("one", library, {}, false, [] { FAIL(); })->advanceTime(1);
}

TEST_F(MovieTest, ValuesAreTweenedWithTheirEaseButPivotsAreNot) {
    // Halfway between x = 0 and x = 100. An ease of 1 squares the progress, 0.5 to 0.25; -1
    // mirrors that to 0.75; -0.5 lies midway between 50 and 75. Without tweening the first
    // keyframe's value stays.
    for (const auto& [setting, x] : {std::pair{R"("ease": 0)", 50.0},
                                     {R"("ease": 1)", 25},
                                     {R"("ease": -1)", 75},
                                     {R"("ease": -0.5)", 62.5},
                                     {R"("tweened": false)", 0}}) {
        const auto slide = movieOf({std::string(R"({"ref": "dot", "duration": 10, "pivot": [10, 10], )") + setting +
                                    R"(}, {"loc": [100, 0], "pivot": [20, 20]})"});
        slide->goTo(5);
        EXPECT_EQ(slide->getChildAt(0)->x(), x) << setting;
        EXPECT_EQ(slide->getChildAt(0)->pivotX(), 10);
    }
}

TEST_F(MovieTest, KeyframesColourTheirImages) {
    // Half of 255 is cut down to 0x7F, and multipliers outside 0 to 1 are clamped. A multiplier
    // pushes the tint aside, and an offset counts only beside a multiplier. A tint that cannot be
    // read becomes white.
    const std::vector<std::tuple<std::string, Color, int>> cases{
        {R"("greenMultipler": 0.5, "blueMultipler": 0)", 0xFF7F00, 0},
        {R"("redMultipler": 1.5, "greenMultipler": -0.2, "tintColor": "#123456")", 0xFF00FF, 0},
        {R"("redMultipler": 0.9, "redOffset": 30)", 0xE5FFFF, 30},
        {R"("redOffset": 30)", WHITE, 0},
        {R"("tintColor": "0x12AB56")", 0x12AB56, 0},
        {R"("tintColor": "#12ab56")", 0x12AB56, 0},
        {R"("tintColor": "pink")", WHITE, 0},
    };
    for (const auto& [setting, color, offset] : cases) {
        const auto image =
            std::dynamic_pointer_cast<Image>(movieOf({R"({"ref": "dot", )" + setting + "}"})->getChildAt(0));
        EXPECT_EQ(image->color(), color) << setting;
        EXPECT_EQ(image->quads()[0].offset.red, offset) << setting;
    }
}

TEST_F(MovieTest, ANestedMovieStartsWhenItsKeyframeDoesAndAShortLayerHides) {
    const auto outer =
        load({movie("inner", {R"({"ref": "dot", "duration": 10})"}),
              movie("outer", {R"({"duration": 2}, {"ref": "inner", "duration": 3})", R"({"duration": 8})"})})
            ->createMovie("outer");
    const auto inner = std::dynamic_pointer_cast<Movie>(outer->getChildAt(1));
    std::vector<int> shown;
    for (int tick = 0; tick < 11; ++tick) {
        outer->advanceTime(TICK);
        shown.push_back(inner->visible() ? inner->frame() : -1);
    }
    // The inner movie is shown on frames 2 to 4 of the outer one's 8 and starts from 0 each time.
    // Its layer is only 5 frames long, so it hides on 5 to 7, and again on 0 and 1 after the loop.
    EXPECT_THAT(shown, ElementsAre(-1, 0, 1, 2, -1, -1, -1, -1, -1, 0, 1));
}

TEST_F(MovieTest, BoundsCoverWhatTheCurrentKeyframesShow) {
    const auto pair = movieOf({R"({"ref": "dot", "loc": [50, 0], "visible": false}, {})", R"({"ref": "bar"}, {})"});
    pair->setPosition(1, 2);
    // The invisible dot still counts: it reaches from 50 to 60, which makes the width 60 rather
    // than the bar's 40. On frame 1 both keyframes are empty, and only the position is left.
    EXPECT_THAT(pair->bounds(), IsRect(1, 2, 60, 20));
    EXPECT_THAT(pair->goTo(1).bounds(), IsRect(1, 2, 0, 0));
}

TEST_F(MovieTest, ASampleMovieBorrowsItsTargetAndHandsItBackInPlace) {
    json jump =
        movie("jump", {R"({"ref": "dot", "duration": 4}, {"ref": "dot", "loc": [0, -40]}, {})"}, "isSampleMovie");
    // The layer of this name is the one that shows the borrowed target.
    jump["layers"][0]["name"] = "animObj";
    const auto target = stage.addChild(ImageUtil::createNewImage(atlas, "bar", 70, 80));
    const auto above = stage.addChild(make<Sprite>());
    std::vector<std::shared_ptr<DisplayObject>> atTheEnd;
    const auto sample = ImageUtil::createOPSampleMovieContRemove("jump", load({jump}), target, &stage,
                                                                 [&] { atTheEnd = stage.children(); });

    // Two of the four frames towards -40 lift the target by 20, from 80 to 60. The sample movie
    // takes its place below its neighbour.
    sample->advanceTime(2 * TICK);
    EXPECT_THAT(stage.children(), ElementsAre(sample, above));
    EXPECT_EQ(target->localToGlobal({}), (Point{70, 60}));

    sample->advanceTime(1);
    // The list was copied inside the callback, so the target was already back when the completion
    // was announced.
    EXPECT_THAT(atTheEnd, ElementsAre(target, above));
    EXPECT_EQ(target->position(), (Point{70, 80}));
    EXPECT_TRUE(target->visible());
}

TEST_F(MovieTest, APlayerPlaysTheMoviesBelowItsRootOnceEach) {
    const auto player = make<MoviePlayer>(shared(&stage));
    const auto second = make<MoviePlayer>(shared(&stage));
    const auto branch = stage.addChild(make<Sprite>());
    const auto holder = make<Sprite>();
    holder->addChild(ten);
    const auto later = holder->addChild(movieOf({R"({"duration": 10})"}));
    branch->addChild(holder);
    const auto nested = ten->addChild(movieOf({R"({"duration": 10})"}));

    // Both players find the same movies, yet these advance by 3 frames, not 6. A movie inside
    // another movie is left to its parent.
    player->advanceTime(0.1);
    second->advanceTime(0.1);
    EXPECT_THAT((std::array{ten->frame(), later->frame(), nested->frame()}), ElementsAre(3, 3, 0));

    // The label comes in the middle of a step. The movie that is playing finishes it on frame 6,
    // but the one after it has left the stage and stays on 3.
    onLabel("b", [&] { holder->removeFromParent(); });
    player->advanceTime(0.1);
    player->advanceTime(0.1);
    EXPECT_THAT((std::array{ten->frame(), later->frame()}), ElementsAre(6, 3));
}

} // namespace
} // namespace pelmora
