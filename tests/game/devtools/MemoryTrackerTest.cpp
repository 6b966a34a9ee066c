/*
 * Checks how MemoryTracker reports objects that are still alive and how it announces a second
 * object of a class meant to have one instance. Tests track objects under labels, and the
 * fixture's report() starts a check and reads the result from a text field. Without a stage the
 * report is only a request for one.
 */
#include "game/devtools/diagnostics/MemoryTracker.h"

#include "display/Display.h"
#include "display/text/TextField.h"
#include "headless/HeadlessHost.h"
#include "support/ConsoleRecorder.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using testing::HasSubstr;

struct OnlyOne : Tracked {
    [[nodiscard]] bool isSingleInstance() const override { return true; }
};

class MemoryTrackerTest : public testing::Test {
protected:
    // Makes a new field for each report, so no text from an earlier one can remain. The host has
    // to run for a moment before the text is read.
    std::string report() {
        const auto field = make<TextField>(0, 0);
        MemoryTracker::setDebugTextField(field);
        MemoryTracker::gcAndCheck();
        host.run(0.2);
        return field->text();
    }

    ConsoleRecorder console;
    HeadlessHost host;
};

TEST_F(MemoryTrackerTest, ReportsWhatIsStillAliveOnceItHasAStage) {
    Tracked kept;
    MemoryTracker::track(kept, "first");
    // Tracking the same object again replaces its label and does not count it twice.
    MemoryTracker::track(kept, "second");
    // The temporary dies at the end of this statement, so the report must not list it.
    MemoryTracker::track(*std::make_unique<Tracked>(), "freed");
    EXPECT_EQ(report(), "Please set the Stage reference in MemoryTracker.stage before calling this\n");

    MemoryTracker::setStage(weak(&display()));
    EXPECT_THAT(report(), HasSubstr("Tracker:\n  Found reference to pelmora::Tracked, label:'second'\nCount:1\n"));
}

TEST_F(MemoryTrackerTest, TellsOfASecondSingleInstance) {
    const auto listener = make<Object>();
    std::vector<std::string> doubled;
    MemoryTracker::instanceExistsEvent.addListener(
        listener.get(), [&](void*, const MemoryTrackerEvent& event) { doubled.push_back(event.instanceClass); });
    OnlyOne first;
    OnlyOne second;
    MemoryTracker::track(first, "board");
    MemoryTracker::track(second, "board");
    EXPECT_THAT(doubled, testing::ElementsAre("board"));

    MemoryTracker::setStage(weak(&display()));
    EXPECT_THAT(report(), testing::AllOf(HasSubstr("label:''"), HasSubstr("label:'board'\nCount:2")));
}

} // namespace
} // namespace pelmora
