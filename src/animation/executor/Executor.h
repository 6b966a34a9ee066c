#pragma once

#include "animation/executor/Future.h"

#include <deque>
#include <set>
#include <variant>
#include <vector>

namespace pelmora {

/// Runs tasks that finish later, a limited number at a time, on the game's one thread.
///
/// Its timer and its running tasks keep it alive, so nobody has to hold an executor until its work is done.
class Executor : public Object {
public:
    using Success = std::function<void(std::any result)>;
    using Failure = std::function<void(const std::exception_ptr& error)>;

    /// A task completes its own future, or calls one of two functions.
    using FutureForm = std::function<void(const std::shared_ptr<FutureTask>&)>;
    using CallbackForm = std::function<void(Success, Failure)>;
    using Task = std::variant<FutureForm, CallbackForm>;

    /// 0 is no limit.
    explicit Executor(std::size_t maxSimultaneous = 0) : _maxSimultaneous(maxSimultaneous) {}

    /// Shut down and idle; emitted once.
    Signal<std::shared_ptr<Executor>> terminated;

    // For each task that was started: one of the first two, then `completed`.
    Signal<std::shared_ptr<Future>> succeeded;
    Signal<std::shared_ptr<Future>> failed;
    Signal<std::shared_ptr<Future>> completed;

    /// The task never starts inside this call. Throws after a shutdown.
    std::shared_ptr<Future> submit(Task task);
    std::vector<std::shared_ptr<Future>> submitAll(std::vector<Task> tasks);

    /// Refuses further tasks.
    void shutdown();

    /// Also cancels the tasks that have not started, and returns them.
    std::vector<Task> shutdownNow();

    [[nodiscard]] bool isShutdown() const { return _shutdown; }
    [[nodiscard]] bool isIdle() const { return _running.empty() && _toRun.empty(); }
    [[nodiscard]] bool isTerminated() const { return _terminated; }

private:
    struct ToRun {
        std::shared_ptr<FutureTask> future;
        Task task;
    };

    void runIfAvailable();
    void run(const ToRun& entry);
    void onTaskCompleted(const std::shared_ptr<Future>& future);
    void terminateIfDone();

    const std::size_t _maxSimultaneous;
    bool _shutdown = false;
    bool _terminated = false;
    bool _isTimerSet = false;
    bool _isStartingTasks = false;
    std::deque<ToRun> _toRun;
    std::set<std::weak_ptr<Future>, std::owner_less<>> _running;
};

} // namespace pelmora
