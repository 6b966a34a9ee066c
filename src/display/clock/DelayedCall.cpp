/*
 * Gathers time and calls back once for each full interval in it, so one long step may call several
 * times.
 */
#include "display/clock/DelayedCall.h"

#include <algorithm>

namespace pelmora {

namespace {

// With an interval of 0 the loop in advanceTime would use up no time and might never end.
constexpr double SHORTEST_INTERVAL = 0.0001;

} // namespace

DelayedCall::DelayedCall(double seconds, Callback callback, int repeats)
    : _interval(std::max(SHORTEST_INTERVAL, seconds)), _callback(std::move(callback)), _repeatsLeft(repeats) {}

void DelayedCall::advanceTime(double seconds) {
    _passed += seconds;
    while (!_isComplete && _passed + TIME_TOLERANCE >= _interval) {
        // The remainder carries over, so repeated calls do not drift.
        _passed -= _interval;
        if (_repeatsLeft > 0 && --_repeatsLeft == 0) {
            _isComplete = true;
            leaveClocks();
        }
        if (_callback) {
            _callback();
        }
        // The callback may have cancelled the call, and the last repeat has left the clock
        // already.
        if (!isOnAClock()) {
            return;
        }
    }
}

} // namespace pelmora
