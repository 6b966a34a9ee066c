#pragma once

#include <vector>

namespace pelmora {

class AnimationClock;

/// Something that moves on while an animation clock holds it.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable();

    virtual void advanceTime(double seconds) = 0;

    /// Takes this off every clock that holds it.
    void leaveClocks();
    [[nodiscard]] bool isOnAClock() const { return !_clocks.empty(); }

protected:
    /// Tweens and delayed calls belong to their clock. Everything else is held weakly and needs an owner.
    [[nodiscard]] virtual bool belongsToClock() const { return false; }

    /// What `AnimationClock::removeTweens` looks for.
    [[nodiscard]] virtual const void* tweenTarget() const { return nullptr; }

private:
    friend class AnimationClock;

    std::vector<AnimationClock*> _clocks;
};

} // namespace pelmora
