#pragma once

#include "base/Callback.h"
#include "display/clock/Animatable.h"

namespace pelmora {

/// Thirty steps of 1/60 s must count as half a second although their sum falls short of it by a rounding error.
constexpr double TIME_TOLERANCE = 1e-9;

/// A call that its clock makes after a delay, once or repeatedly. `leaveClocks()` cancels it.
class DelayedCall : public Animatable {
public:
    DelayedCall(double seconds, Callback callback, int repeats = 1);

    [[nodiscard]] bool isComplete() const { return _isComplete; }

    void advanceTime(double seconds) override;

protected:
    [[nodiscard]] bool belongsToClock() const override { return true; }

private:
    const double _interval;
    Callback _callback;
    int _repeatsLeft;
    double _passed = 0;
    bool _isComplete = false;
};

} // namespace pelmora
