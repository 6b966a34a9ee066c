#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "display/clock/Animatable.h"
#include "display/clock/CurvedPath.h"
#include "display/clock/Ease.h"

#include <optional>

namespace pelmora {

class DisplayObject;

/// Moves numeric properties of one object to new values. `AnimationClock::tween` starts one.
///
/// It reads its start values when its delay ends. With no property it is a timer. It holds its target weakly and ends,
/// without completing, when the target is freed.
class Tween : public Animatable, public std::enable_shared_from_this<Tween> {
public:
    /// The target may be null.
    Tween(Object* target, double seconds);

    // The properties of a target that is a display object.
    Tween& x(double to);
    Tween& y(double to);
    Tween& moveTo(Point to) { return x(to.x).y(to.y); }
    Tween& moveTo(double toX, double toY) { return x(toX).y(toY); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double to);
    Tween& alpha(double to);
    Tween& width(double to);
    Tween& height(double to);

    /// Flies from where the target is through the points, the last of which is the goal.
    Tween& path(std::vector<Point> through, double curviness = 1);

    /// Any other property. The functions run only while the target is alive, so they may capture it.
    Tween& property(std::function<double()> get, std::function<void(double)> set, double to);

    Tween& delay(double seconds);
    Tween& ease(Ease ease);

    /// Bind the receiver with `weakly`, or use the forms that take it.
    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onComplete(Callback callback);

    template <class Receiver, class Handler>
    Tween& onComplete(Receiver* receiver, Handler handler) {
        return onComplete(weakly(receiver, std::move(handler)));
    }

    /// For `AnimationClock::remove`, or to put the tween back on a clock later.
    std::shared_ptr<Tween> handle() { return shared_from_this(); }
    [[nodiscard]] bool isComplete() const { return _isComplete; }

    void advanceTime(double seconds) override;

protected:
    [[nodiscard]] bool belongsToClock() const override { return true; }
    [[nodiscard]] const void* tweenTarget() const override { return _target; }

private:
    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double to;
        double from = 0;
    };

    [[nodiscard]] DisplayObject* displayTarget() const;

    template <auto GET, auto SET>
    Tween& displayProperty(double to);

    void start();

    Object* const _target;
    const std::weak_ptr<Object> _targetLife;
    const double _duration;
    double _passed = 0; ///< Negative during the delay.
    Ease _ease = Ease::Linear;
    bool _hasStarted = false;
    bool _isComplete = false;
    std::vector<Track> _tracks;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onComplete;
};

} // namespace pelmora
