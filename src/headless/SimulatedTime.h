#pragma once

#include "platform/Time.h"

namespace pelmora {

/// Time that passes only when told to.
class SimulatedTime : public Time {
public:
    using Zone = std::function<Milliseconds(Milliseconds moment)>;

    explicit SimulatedTime(Milliseconds now) : _origin(now) {}

    [[nodiscard]] Milliseconds now() const override { return _origin + elapsed(); }
    [[nodiscard]] Milliseconds utcOffset(Milliseconds moment) const override { return _zone ? _zone(moment) : 0; }
    [[nodiscard]] Milliseconds elapsed() const override { return _frames * 1000 / 60; }

    void passFrame() { ++_frames; }

    /// Sets the wall clock forward or back; timers do not notice.
    void moveClock(Milliseconds by) { _origin += by; }

    /// Without one, local time is UTC.
    void setZone(Zone zone) { _zone = std::move(zone); }

private:
    Milliseconds _origin;
    std::int64_t _frames = 0;
    Zone _zone;
};

} // namespace pelmora
