#pragma once

#include "display/Display.h"

/// Tweens on the clock that nothing stops, neither a paused board nor the background.
namespace pelmora::TweenManager {

constexpr Ease EASE_OUT_BACK = Ease::OutBack;
constexpr Ease EASE_IN_BACK = Ease::InBack;
constexpr Ease LINEAR = Ease::Linear;

/// The caller goes on to name the properties: `TweenManager::tween(cross, 0.5, 0.5).alpha(0)`. Without any it is a
/// timer.
inline Tween& tween(Object* content, double time = 1, double delay = 0, Ease transition = LINEAR,
                    Callback completeFunction = {}) {
    return independentClock()
        .tween(content, time)
        .delay(delay)
        .ease(transition)
        .onComplete(std::move(completeFunction));
}

/// The tweens stop where they are and do not complete.
inline void removeTweens(const Object* content) {
    independentClock().removeTweens(content);
}

} // namespace pelmora::TweenManager
