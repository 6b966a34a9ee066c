/*
 * Timers sit in a map ordered by due time, then id, so timers due at the same moment fire in the
 * order they were set.
 */
#include "platform/Time.h"

#include "base/Diagnostics.h"

#include <algorithm>

namespace pelmora {

Time::TimerId Time::setTimeout(Milliseconds delay, Callback callback) {
    _timers.emplace(std::pair(elapsed() + std::max<Milliseconds>(delay, 0), ++_lastId), std::move(callback));
    return _lastId;
}

void Time::clearTimeout(TimerId timer) {
    std::erase_if(_timers, [timer](const auto& entry) { return entry.first.second == timer; });
}

void Time::runDueTimers() {
    // Timers set by the callbacks below get higher ids and no earlier times, so they sort after
    // this bound and the loop ends.
    const auto last = std::pair(elapsed(), _lastId);
    while (!_timers.empty() && _timers.begin()->first <= last) {
        const auto timer = _timers.extract(_timers.begin());
        guarded(timer.mapped());
    }
}

} // namespace pelmora
