#pragma once

#include "animation/executor/Signal.h"
#include "base/Object.h"

#include <any>
#include <exception>
#include <string>

namespace pelmora {

/// The outcome of a task, for those who wait for it. A listener that connects after the outcome is not told of it.
class Future : public Object {
public:
    using CompletionHandler = std::function<void(const std::shared_ptr<Future>&)>;

    explicit Future(CompletionHandler onCompleted = {}) : _onCompleted(std::move(onCompleted)) {}

    SignalView<std::any>& succeeded() { return _onSuccess; }
    SignalView<std::exception_ptr>& failed() { return _onFailure; }
    SignalView<>& cancelled() { return _onCancel; }

    /// Follows each of the three.
    SignalView<std::shared_ptr<Future>>& completed() { return _onCompletion; }

    [[nodiscard]] bool isSuccessful() const { return _state == State::Succeeded; }
    [[nodiscard]] bool isFailure() const { return _state == State::Failed; }
    [[nodiscard]] bool isCancelled() const { return _state == State::Cancelled; }
    [[nodiscard]] bool isComplete() const { return _state != State::Default; }

    /// The result of a success, if it had one, or the `std::exception_ptr` of a failure.
    [[nodiscard]] const std::any& result() const { return _result; }

    [[nodiscard]] std::string toString() const;

protected:
    void onSuccess(std::any result);
    void onFailure(const std::exception_ptr& error);
    void onCancel();

private:
    friend class Executor;

    enum class State { Default, Failed, Succeeded, Cancelled };

    void dispatchCompletion();

    State _state = State::Default;
    std::any _result;
    Signal<std::any> _onSuccess;
    Signal<std::exception_ptr> _onFailure;
    Signal<> _onCancel;
    Signal<std::shared_ptr<Future>> _onCompletion;
    CompletionHandler _onCompleted;
};

/// A future as its task sees it: something to complete, with guards that turn a thrown error into a failure.
class FutureTask : public Future {
public:
    using Future::Future;

    /// Throws when a result or an error is stored already.
    void succeed(std::any result = {}) { onSuccess(std::move(result)); }

    /// Does nothing once the future is complete.
    void fail(const std::exception_ptr& error) { onFailure(error); }

    /// Runs a function whose error fails the task, or travels on when the task is complete.
    template <class Function, class... Args>
    void monitor(Function&& function, Args&&... args) {
        try {
            std::invoke(function, std::forward<Args>(args)...);
        } catch (...) {
            if (isComplete()) {
                throw;
            }
            fail(std::current_exception());
        }
    }

    template <class Function, class... Args>
    void succeedAfter(Function&& function, Args&&... args) {
        monitor(function, std::forward<Args>(args)...);
        if (!isComplete()) {
            succeed();
        }
    }

    /// Wraps a callback in `monitor`. An active one is not called once the task is complete.
    template <class Function>
    auto monitoredCallback(Function callback, bool activeCallback = true) {
        return [ task = shared(this), callback = std::move(callback), activeCallback ]<class... Args>(
            Args && ... args) mutable requires std::is_invocable_v<Function&, Args...> {
            if (!activeCallback || !task->isComplete()) {
                task->monitor(callback, std::forward<Args>(args)...);
            }
        };
    }
};

} // namespace pelmora
