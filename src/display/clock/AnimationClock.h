#pragma once

#include "display/clock/Animatable.h"
#include "display/clock/DelayedCall.h"
#include "display/clock/Tween.h"

namespace pelmora {

/// Advances tweens, delayed calls, movies and other clocks in the order they were added.
///
/// What is added during a pass waits for the next; what is removed during a pass runs no more. Each runs under the
/// uncaught-error route. A clock is made with `make<AnimationClock>()` and runs while another clock holds it.
class AnimationClock : public Object, public Animatable {
public:
    ~AnimationClock() override;

    /// Adding null, or what is already here, does nothing.
    void add(const std::shared_ptr<Animatable>& animatable);
    void remove(Animatable* animatable);
    void remove(const std::shared_ptr<Animatable>& animatable) { remove(animatable.get()); }
    [[nodiscard]] bool contains(const Animatable* animatable) const;
    [[nodiscard]] bool contains(const std::shared_ptr<Animatable>& animatable) const {
        return contains(animatable.get());
    }

    /// Starts a tween, which the caller goes on to describe:
    ///
    ///     clock.tween(_panel, 0.5).y(top).ease(Ease::OutBack).onComplete(this, &Dialog::onDropped);
    Tween& tween(Object* target, double seconds);
    Tween& tween(const std::shared_ptr<Object>& target, double seconds) { return tween(target.get(), seconds); }

    /// The tweens stop where they are and do not complete.
    void removeTweens(const Object* target);
    void removeTweens(const std::shared_ptr<Object>& target) { removeTweens(target.get()); }
    [[nodiscard]] bool containsTweens(const Object* target) const;

    /// Calls `repeats` times, every `seconds`; 0 repeats means until removed. Bind the receiver with `weakly`.
    std::shared_ptr<DelayedCall> delayCall(double seconds, Callback callback, int repeats = 1);

    /// Removes everything.
    void purge();
    [[nodiscard]] int size() const;

    void advanceTime(double seconds) override;

private:
    struct Entry {
        Animatable* animatable = nullptr; ///< Null once removed; such entries are swept after a pass.
        const void* tweenTarget = nullptr;
        std::weak_ptr<Animatable> life;
        std::shared_ptr<Animatable> owned;
    };

    void drop(Entry& entry);

    std::vector<Entry> _entries;
    int _passDepth = 0;
};

} // namespace pelmora
