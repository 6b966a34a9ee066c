#pragma once

#include "base/Numbers.h"
#include "platform/Platform.h"
#include "platform/Time.h"

namespace pelmora::wallclock {

constexpr Milliseconds SECOND = 1000;
constexpr Milliseconds MINUTE = 60 * SECOND;
constexpr Milliseconds HOUR = 60 * MINUTE;
constexpr Milliseconds DAY = 24 * HOUR;

inline Milliseconds now() {
    return platform().time->now();
}

/// How many of a unit have passed since a moment. In reals, so that no stored moment can overflow it.
inline double since(Milliseconds moment, Milliseconds unit) {
    return (static_cast<double>(now()) - static_cast<double>(moment)) / static_cast<double>(unit);
}

} // namespace pelmora::wallclock
