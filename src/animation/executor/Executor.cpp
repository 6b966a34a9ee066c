/*
 * Queues submitted tasks and starts them in the order of submission, holding back those above the
 * limit. A submission only queues and sets a timer; the timer starts what it can, and after that a
 * finishing task makes room for the next. Control runs from `submit` through `runIfAvailable` and
 * `run` to `onTaskCompleted`, which the future calls back.
 */
#include "animation/executor/Executor.h"

#include "base/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <stdexcept>

namespace pelmora {

namespace {

constexpr Milliseconds TIMER_PERIOD = 1;

} // namespace

std::shared_ptr<Future> Executor::submit(Task task) {
    if (_shutdown) {
        throw std::logic_error("Submission to a shutdown executor!");
    }
    _toRun.push_back({make<FutureTask>(), std::move(task)});
    // One tick is enough: what it leaves in the queue is started when a running task finishes.
    if (!std::exchange(_isTimerSet, true)) {
        platform().time->setTimeout(TIMER_PERIOD, [self = shared(this)] {
            self->_isTimerSet = false;
            self->runIfAvailable();
        });
    }
    return _toRun.back().future;
}

std::vector<std::shared_ptr<Future>> Executor::submitAll(std::vector<Task> tasks) {
    std::vector<std::shared_ptr<Future>> futures;
    futures.reserve(tasks.size());
    for (Task& task : tasks) {
        futures.push_back(submit(std::move(task)));
    }
    return futures;
}

void Executor::shutdown() {
    _shutdown = true;
    terminateIfDone();
}

std::vector<Executor::Task> Executor::shutdownNow() {
    _shutdown = true;
    std::vector<Task> cancelled;
    // The queue is emptied before the futures announce their cancellation, so listeners find none
    // of these tasks still queued. Running tasks go on, and `terminated` waits for them.
    for (ToRun& entry : std::exchange(_toRun, {})) {
        entry.future->onCancel();
        cancelled.push_back(std::move(entry.task));
    }
    terminateIfDone();
    return cancelled;
}

void Executor::runIfAvailable() {
    // Tasks that finish at once would otherwise start each other, one stack frame deeper each.
    if (std::exchange(_isStartingTasks, true)) {
        return;
    }
    while (!_toRun.empty() && (_maxSimultaneous == 0 || _running.size() < _maxSimultaneous)) {
        // Taken off the queue first, since the task may submit others or shut the executor down
        // while it runs.
        const ToRun entry = std::move(_toRun.front());
        _toRun.pop_front();
        guarded([&] { run(entry); });
    }
    _isStartingTasks = false;
}

void Executor::run(const ToRun& entry) {
    const std::shared_ptr<FutureTask>& future = entry.future;
    _running.insert(future);
    // Set before the task starts, because it may complete within the call. `_running` holds weak
    // pointers, so this strong one makes no cycle.
    future->_onCompleted = [self = shared(this)](const auto& finished) { self->onTaskCompleted(finished); };
    if (const auto* task = std::get_if<FutureForm>(&entry.task)) {
        future->monitor(*task, future);
    } else {
        future->monitor(
            std::get<CallbackForm>(entry.task), [future](std::any result) { future->succeed(std::move(result)); },
            [future](const std::exception_ptr& error) { future->fail(error); });
    }
}

// Listeners of these two still find the task counted as running; listeners of `completed` do not.
void Executor::onTaskCompleted(const std::shared_ptr<Future>& future) {
    (future->isSuccessful() ? succeeded : failed).emit(future);
    if (_running.erase(future) == 0) {
        throw std::logic_error("Unknown future completed? " + future->toString());
    }
    completed.emit(future);
    runIfAvailable();
    terminateIfDone();
}

void Executor::terminateIfDone() {
    // The exchange stands last, so the flag is set only when the other conditions hold.
    if (_shutdown && isIdle() && !std::exchange(_terminated, true)) {
        terminated.emit(shared(this));
    }
}

} // namespace pelmora
