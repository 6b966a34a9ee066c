/*
 * Advances a list of animatables, with the link kept on both sides: the clock has an entry for the
 * animatable, and the animatable lists its clocks, so either may be destroyed first. Removal only
 * blanks an entry, because a pass may be walking the list; blanks are swept when the outermost
 * pass ends. What belongs to the clock is also held by a strong pointer, and everything else only
 * weakly.
 */
#include "display/clock/AnimationClock.h"

#include "base/Diagnostics.h"

#include <algorithm>

namespace pelmora {

Animatable::~Animatable() {
    leaveClocks();
}

void Animatable::leaveClocks() {
    // remove() takes the clock off this list through drop(), which is what brings the loop to its
    // end.
    while (!_clocks.empty()) {
        _clocks.back()->remove(this);
    }
}

AnimationClock::~AnimationClock() {
    for (const Entry& entry : _entries) {
        if (entry.animatable != nullptr) {
            // Without this the animatable would later call remove() on a clock that is gone.
            std::erase(entry.animatable->_clocks, this);
        }
    }
}

void AnimationClock::add(const std::shared_ptr<Animatable>& animatable) {
    if (animatable && !contains(animatable)) {
        animatable->_clocks.push_back(this);
        // The tween target is noted once, on adding; removeTweens compares with this note and does
        // not ask again.
        _entries.push_back({animatable.get(), animatable->tweenTarget(), animatable,
                            animatable->belongsToClock() ? animatable : nullptr});
    }
}

void AnimationClock::remove(Animatable* animatable) {
    if (contains(animatable)) {
        // contains() has vouched for the entry, so the search cannot run off the end.
        drop(*std::ranges::find(_entries, animatable, &Entry::animatable));
    }
}

bool AnimationClock::contains(const Animatable* animatable) const {
    return animatable != nullptr && std::ranges::find(animatable->_clocks, this) != animatable->_clocks.end();
}

Tween& AnimationClock::tween(Object* target, double seconds) {
    const auto tween = std::make_shared<Tween>(target, seconds);
    add(tween);
    // The clock's entry owns the tween, which keeps the reference valid after the local pointer
    // goes.
    return *tween;
}

void AnimationClock::removeTweens(const Object* target) {
    for (Entry& entry : _entries) {
        // Null must be ruled out, because blank entries have a null target too and drop() would
        // follow their null animatable.
        if (target != nullptr && entry.tweenTarget == target) {
            drop(entry);
        }
    }
}

bool AnimationClock::containsTweens(const Object* target) const {
    return target != nullptr && std::ranges::find(_entries, target, &Entry::tweenTarget) != _entries.end();
}

std::shared_ptr<DelayedCall> AnimationClock::delayCall(double seconds, Callback callback, int repeats) {
    auto call = std::make_shared<DelayedCall>(seconds, std::move(callback), repeats);
    add(call);
    return call;
}

void AnimationClock::purge() {
    for (Entry& entry : _entries) {
        if (entry.animatable != nullptr) {
            drop(entry);
        }
    }
}

int AnimationClock::size() const {
    return static_cast<int>(
        std::ranges::count_if(_entries, [](const Entry& entry) { return entry.animatable != nullptr; }));
}

void AnimationClock::advanceTime(double seconds) {
    struct Pass {
        AnimationClock& clock;

        ~Pass() {
            // A clock may be advanced again from within its own pass; only the outermost one may
            // sweep, or the indices of the outer loop would shift.
            if (--clock._passDepth == 0) {
                std::erase_if(clock._entries, [](const Entry& entry) { return entry.animatable == nullptr; });
            }
        }
    };
    ++_passDepth;
    const Pass pass{*this};

    // By index: the list grows while it is walked.
    // NOLINTNEXTLINE(modernize-loop-convert): a range would be left dangling as the list grows.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        // The lock keeps the animatable alive through its step even if it removes itself. A blank
        // entry has nothing to lock and is skipped.
        if (const auto animatable = _entries[i].life.lock()) {
            guarded([&] { animatable->advanceTime(seconds); });
        }
    }
}

void AnimationClock::drop(Entry& entry) {
    std::erase(entry.animatable->_clocks, this);
    if (entry.owned) {
        // Blanking the entry would release an owned object on the spot, so its pointer is moved
        // out first.
        park(std::move(entry.owned));
    }
    entry = {};
}

} // namespace pelmora
