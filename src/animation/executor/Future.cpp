/*
 * Moves a future from pending to its outcome: the state is stored first, then the outcome's own
 * signal goes out, then the general one, and last the executor's handler.
 */
#include "animation/executor/Future.h"

#include "base/Diagnostics.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace pelmora {

std::string Future::toString() const {
    constexpr std::array STATE_NAMES{"pending", "failed", "succeeded", "cancelled"};
    return fmt::format("[Future {}]", STATE_NAMES.at(static_cast<std::size_t>(_state)));
}

void Future::onSuccess(std::any result) {
    if (_result.has_value()) {
        throw std::logic_error("already completed");
    }
    _result = std::move(result);
    _state = State::Succeeded;
    _onSuccess.emit(_result);
    dispatchCompletion();
}

void Future::onFailure(const std::exception_ptr& error) {
    if (isComplete()) {
        return;
    }
    // Traced before the state changes, so the text shows the future as pending.
    trace(fmt::format("ThisFuture failure: {}; result:none; ERROR:{}", toString(), messageOf(error)));
    _result = error;
    _state = State::Failed;
    _onFailure.emit(error);
    dispatchCompletion();
}

void Future::onCancel() {
    _state = State::Cancelled;
    _onCancel.emit();
    // Without its handler, a cancelled future does not report to an executor.
    _onCompleted = nullptr;
    dispatchCompletion();
}

void Future::dispatchCompletion() {
    const auto self = shared(this);
    _onCompletion.emit(self);
    // Taken out before the call, so it runs once and its hold on the executor ends.
    if (const auto onCompleted = std::exchange(_onCompleted, nullptr)) {
        onCompleted(self);
    }
}

} // namespace pelmora
