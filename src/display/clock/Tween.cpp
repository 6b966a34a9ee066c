/*
 * Carries values from where they are to given ends over a set time. The describing calls only
 * store tracks, each with a getter, a setter and an end; the starting values are read on the first
 * step after the delay, so the tween sets out from wherever its target is by then. Later steps
 * write the eased values, and the last one writes the exact ends and leaves the clocks before it
 * reports completion.
 */
#include "display/clock/Tween.h"

#include "display/DisplayObject.h"
#include "display/clock/DelayedCall.h"

#include <stdexcept>

namespace pelmora {

// The plain pointer stays beside the weak one to tell a tween without a target from one whose
// target has died. A target must already be owned by a shared pointer.
Tween::Tween(Object* target, double seconds)
    : _target(target), _targetLife(target != nullptr ? target->shared_from_this() : nullptr), _duration(seconds) {}

DisplayObject* Tween::displayTarget() const {
    auto* object = dynamic_cast<DisplayObject*>(_target);
    if (object == nullptr) {
        throw std::logic_error("the tween's target is no display object");
    }
    return object;
}

template <auto GET, auto SET>
Tween& Tween::displayProperty(double to) {
    // The setters capture a plain pointer, which holds because advanceTime locks the target before
    // it runs a track.
    DisplayObject* object = displayTarget();
    return property([object] { return (object->*GET)(); }, [object](double value) { (object->*SET)(value); }, to);
}

Tween& Tween::x(double to) {
    return displayProperty<&DisplayObject::x, &DisplayObject::setX>(to);
}

Tween& Tween::y(double to) {
    return displayProperty<&DisplayObject::y, &DisplayObject::setY>(to);
}

Tween& Tween::scaleX(double to) {
    return displayProperty<&DisplayObject::scaleX, &DisplayObject::setScaleX>(to);
}

Tween& Tween::scaleY(double to) {
    return displayProperty<&DisplayObject::scaleY, &DisplayObject::setScaleY>(to);
}

Tween& Tween::rotation(double to) {
    return displayProperty<&DisplayObject::rotation, &DisplayObject::setRotation>(to);
}

Tween& Tween::alpha(double to) {
    return displayProperty<&DisplayObject::alpha, &DisplayObject::setAlpha>(to);
}

Tween& Tween::width(double to) {
    return displayProperty<&DisplayObject::width, &DisplayObject::setWidth>(to);
}

Tween& Tween::height(double to) {
    return displayProperty<&DisplayObject::height, &DisplayObject::setHeight>(to);
}

Tween& Tween::path(std::vector<Point> through, double curviness) {
    // The first step lays the curve, since only then is the starting place known.
    auto follow = [object = displayTarget(), points = std::move(through), curviness,
                   curve = std::optional<CurvedPath>()](double ratio) mutable {
        if (!curve) {
            // The present position becomes the first point, so the caller lists only the places
            // still to come.
            points.insert(points.begin(), object->position());
            curve.emplace(points, curviness);
        }
        object->setPosition(curve->at(ratio));
    };
    // The track runs from 0 to 1, so its setter receives the eased progress itself. The path stops
    // at its ends, so an ease that overshoots does not carry the object past them.
    return property([] { return 0.0; }, std::move(follow), 1);
}

Tween& Tween::property(std::function<double()> get, std::function<void(double)> set, double to) {
    _tracks.reserve(2);
    _tracks.push_back({std::move(get), std::move(set), to});
    return *this;
}

Tween& Tween::delay(double seconds) {
    // The delay is time still owed: after a delay of 0.5, steps that sum to 0.6 leave 0.1 of the
    // tween itself. It replaces the time passed so far, so it belongs before the first step.
    _passed = -seconds;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::start() {
    _hasStarted = true;
    if (_onStart) {
        _onStart();
    }
    // Read after the callback, so a start handler can still put the target in its starting place.
    for (Track& track : _tracks) {
        track.from = track.get();
    }
}

void Tween::advanceTime(double seconds) {
    // Held to the end of the step, so the target outlives whatever the callbacks release.
    const auto target = _targetLife.lock();
    if (_isComplete || (_target != nullptr && !target)) {
        leaveClocks();
        return;
    }
    _passed += seconds;
    if (_passed <= TIME_TOLERANCE) {
        return;
    }
    // Its own callbacks may remove it.
    const auto isRemoved = [this, wasOnAClock = isOnAClock()] { return wasOnAClock && !isOnAClock(); };
    if (!_hasStarted) {
        start();
    }
    // A tween that was on no clock when the step began, such as one stepped by hand, does not
    // count as removed.
    if (isRemoved()) {
        return;
    }
    // A duration of 0 is complete on the first step, so the division below is not reached.
    _isComplete = _passed + TIME_TOLERANCE >= _duration;
    const double progress = _isComplete ? 1 : eased(_ease, _passed / _duration);
    for (const Track& track : _tracks) {
        // The end value is written as given, free of the rounding that the sum would bring.
        track.set(_isComplete ? track.to : track.from + (track.to - track.from) * progress);
    }
    if (_onUpdate) {
        _onUpdate();
    }
    if (_isComplete && !isRemoved()) {
        // Leaving first means that the completion handler no longer finds this tween on a clock,
        // and may start the next one for the same target.
        leaveClocks();
        if (_onComplete) {
            _onComplete();
        }
    }
}

} // namespace pelmora
