/*
 * Checks the order in which an executor runs its tasks and reports their outcomes. The executor
 * takes one task at a time, and its signals write their names into one list, which the tests
 * compare as a sequence. Tasks start when the host runs frames, not on submission.
 */
#include "animation/executor/Executor.h"

#include "support/FrameworkFixture.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using Task = std::shared_ptr<FutureTask>;

struct ExecutorTest : FrameworkFixture {
    std::shared_ptr<Executor> executor = make<Executor>(1);
    std::vector<Task> started;
    std::vector<std::string> events;
    // Keeps its task open until the test finishes it by hand, and so blocks the queue.
    Executor::Task waiting = [this](const Task& task) { started.push_back(task); };

    ExecutorTest() {
        executor->succeeded.connect(note("succeeded"));
        executor->failed.connect(note("failed"));
        executor->terminated.connect(note("terminated"));
    }

    Callback note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
};

TEST_F(ExecutorTest, TasksTakeTurnsAndTheLastEndsAShutDownExecutor) {
    const auto futures =
        executor->submitAll({waiting, [](const Task&) { throw std::runtime_error("oops"); },
                             [](const Executor::Success& succeed, const Executor::Failure&) { succeed(7); }});
    executor->shutdown();
    EXPECT_FAILS_WITH(executor->submit(waiting), "Submission to a shutdown executor!");
    EXPECT_TRUE(started.empty());
    host.runFrames(2);
    EXPECT_TRUE(events.empty());

    // Finishing the first task sets off the rest within this call: the second throws, the third
    // succeeds at once, and only then does the shut down executor terminate.
    started.at(0)->succeed();
    EXPECT_THAT(events, ElementsAre("succeeded", "failed", "succeeded", "terminated"));
    EXPECT_EQ(messageOf(std::any_cast<std::exception_ptr>(futures[1]->result())), "oops");
    EXPECT_EQ(std::any_cast<int>(futures[2]->result()), 7);
}

TEST_F(ExecutorTest, ShutdownNowCancelsOnlyWhatHasNotStarted) {
    const auto futures = executor->submitAll({waiting, waiting, waiting});
    futures[1]->cancelled().connect(note("cancelled"));
    futures[2]->completed().connect(note("completed"));
    host.runFrames(1);
    // The two queued tasks are returned and cancelled. Cancelling also counts as completing, as
    // the third future shows, while the started task may still succeed and terminates the
    // executor.
    EXPECT_EQ(executor->shutdownNow().size(), 2U);
    started.at(0)->succeed();
    EXPECT_THAT(events, ElementsAre("cancelled", "completed", "succeeded", "terminated"));
}

TEST_F(ExecutorTest, AFinishedFutureKeepsItsOutcome) {
    const Task task = make<FutureTask>();
    task->failed().connect(note("failed"));
    auto late = task->monitoredCallback(note("late"));
    task->succeed(1);
    // Once there is an outcome, a late failure is dropped and a late monitored callback does not
    // run, but a second succeed() throws. With no outcome left to set, an exception inside
    // monitor() reaches the caller.
    task->fail(std::make_exception_ptr(std::runtime_error("too late")));
    late();
    EXPECT_TRUE(task->isSuccessful());
    EXPECT_TRUE(events.empty());
    EXPECT_FAILS_WITH(task->succeed(2), "already completed");
    EXPECT_FAILS_WITH(task->monitor([] { throw std::runtime_error("travels on"); }), "travels on");
}

} // namespace
} // namespace pelmora
