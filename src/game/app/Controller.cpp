/*
 * Ties delayed calls to the life of the controller that asked for them. `addDelayedCall` wraps the
 * function together with a shared `Receiver`, which watches the controller weakly. If calls are
 * still pending at `destroy`, the receiver starts to hold the controller strongly. The wrapped
 * calls own the receiver, so the last of them to go lets go of the controller as well.
 */
#include "game/app/Controller.h"

#include "display/clock/AnimationClock.h"

namespace pelmora {

namespace {

void requireSet(bool isSet) {
    if (!isSet) {
        throw std::logic_error("You must set value, before use");
    }
}

} // namespace

void DCObject::destroy() {
    // The handle is emptied at once, so a second `destroy` finds nothing to cancel.
    if (const auto call = std::exchange(delayedCall, {}).lock()) {
        call->leaveClocks();
    }
}

bool DCObject::isPending() const {
    const auto call = delayedCall.lock();
    return call && call->isOnAClock();
}

/// How the delayed calls of one controller, which own this together, hold it.
struct Controller::Receiver {
    std::weak_ptr<Object> life;
    std::shared_ptr<Object> keeper; ///< Set once the controller is destroyed, for its owner then lets go of it.
};

DCObject Controller::addDelayedCall(AnimationClock& clock, double delay, Callback function, int repeats) {
    auto receiver = _receiver.lock();
    // The controller holds its receiver weakly, so the receiver is gone once no call uses it, and
    // a new one is made.
    if (!receiver) {
        receiver = std::make_shared<Receiver>(Receiver{shared_from_this()});
        _receiver = receiver;
    }
    // `destroy` has already run and looked only at the calls pending then, so a later call must
    // arrange for the keeper itself.
    if (_isDisposed) {
        outliveOwner();
    }
    auto call = [receiver, function = std::move(function)] {
        if (const auto self = receiver->life.lock()) {
            function();
        }
    };
    // Handles of calls that no longer exist are dropped here, which keeps the list from growing
    // with each call made.
    std::erase_if(_delCalls, [](const DCObject& handle) { return handle.delayedCall.expired(); });
    return _delCalls.emplace_back(DCObject{clock.delayCall(delay, std::move(call), repeats)});
}

void Controller::removeAllDelayedCalls() {
    for (DCObject& handle : std::exchange(_delCalls, {})) {
        handle.destroy();
    }
}

void Controller::destroy() {
    _isDisposed = true;
    keepUntilFrameEnd();
    if (std::ranges::any_of(_delCalls, &DCObject::isPending)) {
        outliveOwner();
    }
}

void Controller::outliveOwner() {
    if (const auto receiver = _receiver.lock()) {
        // Not done any earlier, because a call that repeats without end would then keep alive a
        // controller that was never destroyed.
        receiver->keeper = receiver->life.lock();
    }
}

void Controller::assertInt(int item, int defValue) {
    requireSet(item != defValue);
}

void Controller::assertString(std::string_view item, std::string_view defValue) {
    requireSet(item != defValue);
}

} // namespace pelmora
