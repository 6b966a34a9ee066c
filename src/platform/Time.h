#pragma once

#include "base/Callback.h"
#include "base/Numbers.h"

#include <cstdint>
#include <map>

namespace pelmora {

/// The game advances in steps of this many seconds, whatever the display's rate.
constexpr double FRAME_TIME = 1.0 / 60;

/// The wall clock, and timers that fire between frames, in the background too.
class Time {
public:
    /// Names one timer; 0 names none.
    using TimerId = std::uint64_t;

    virtual ~Time() = default;

    /// The device's clock, which the player may set either way.
    [[nodiscard]] virtual Milliseconds now() const = 0;

    /// What to add to a moment to get the device's local time at that moment.
    [[nodiscard]] virtual Milliseconds utcOffset(Milliseconds moment) const = 0;

    /// Time since the host started. It never goes back.
    [[nodiscard]] virtual Milliseconds elapsed() const = 0;

    TimerId setTimeout(Milliseconds delay, Callback callback);
    void clearTimeout(TimerId timer);

    /// Runs a callback before the next frame: how a service answers "later".
    void post(Callback callback) { setTimeout(0, std::move(callback)); }

    /// For the host: runs the timers that are due, earliest first. Those that they set wait for the next call.
    void runDueTimers();

    void clearAllTimeouts() { _timers.clear(); }

private:
    std::map<std::pair<Milliseconds, TimerId>, Callback> _timers;
    TimerId _lastId = 0;
};

} // namespace pelmora
