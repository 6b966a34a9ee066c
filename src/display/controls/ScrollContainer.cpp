/*
 * Scrolls a content sprite behind a clipped window by moving it against the scroll position.
 * Touches, wheel notches, the bar and the frame clock set a position or a velocity, and each
 * change of position goes through moveTo, which keeps content, bar and listeners in step. While a
 * finger holds the window, advanceTime only samples its speed; after release, coast uses that
 * speed for the fling and the spring back.
 */
#include "display/controls/ScrollContainer.h"

#include "display/Display.h"
#include "display/controls/ScrollBar.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr double DRAG_THRESHOLD = 0.02; // Of the surface's width.
constexpr double NOTCH = 0.15;          // Of the window's length.
constexpr double REST_SPEED = 0.02;     // Windows a second.

// Rates of exponential decay, per second.
constexpr double FRICTION = 3.5;
constexpr double SPRING = 14;
constexpr double SPEED_MEMORY = 25;

} // namespace

void ScrollContainer::build() {
    Sprite::build();
    _window = addChild(make<Sprite>());
    _content = _window->addChild(make<Sprite>());
    measure();
    _window->touchEvent.addListener(this, &ScrollContainer::onTouch);
}

void ScrollContainer::setOnStage(bool isOnStage) {
    if (isOnStage) {
        // The content was still empty when build measured it, so the first frame on stage measures
        // again.
        _needsMeasuring = true;
        globalClock().add(shared(this));
    } else {
        leaveClocks();
        _isHeld = _isDragging = false;
    }
    Sprite::setOnStage(isOnStage);
}

void ScrollContainer::setScrollBar(std::shared_ptr<ScrollBar> bar) {
    removeChild(_bar);
    _bar = addChild(std::move(bar));
    // No loop arises here: moveTo calls the bar's show, which sends no changeEvent.
    _bar->changeEvent.addListener(this, [this](ScrollBar*, double position) {
        _velocity = 0;
        moveTo(position);
    });
    moveTo(_position);
}

void ScrollContainer::measure() {
    const Rect box = _content->localBounds();
    _window->setClipRect(Rect{0, 0, _size.x, _size.y > 0 ? _size.y : box.bottom()});
    _maximum = std::max(0.0, along({box.right(), box.bottom()}) - along(_size));
    // The position is not clamped here. If the content shrank, the overshoot makes isScrolling
    // true and coast brings it back.
    moveTo(_position);
}

void ScrollContainer::setScrollPosition(double position) {
    measure();
    _velocity = 0;
    moveTo(std::clamp(position, 0.0, _maximum));
}

void ScrollContainer::scrollByNotches(double notches) {
    if (_velocity == 0) {
        measure();
    }
    // The speed that friction uses up in just that distance.
    _velocity -= notches * NOTCH * along(_size) * FRICTION;
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    if (DisplayObject* hit = Sprite::hitTest(local)) {
        return hit;
    }
    // Gaps between the children count as the window, so a drag can start there too.
    return visible() && touchable() && _window->clipRect()->contains(local) ? _window.get() : nullptr;
}

void ScrollContainer::onTouch(DisplayObject* /*sender*/, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        measure();
        _isHeld = true;
        _heldAt = along(touch.locationIn(*this));
        _positionWhenHeld = _positionLastFrame = _position;
        // A finger that catches a fast fling means "stop", not a tap on whatever was passing.
        if (std::abs(std::exchange(_velocity, 0)) > along(_size) / 2) {
            display().touches().capture(*_window);
        }
    } else if (touch.phase == TouchPhase::Moved && _isHeld) {
        drag(touch);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        _isHeld = _isDragging = false;
    }
}

void ScrollContainer::drag(const Touch& touch) {
    const double pulled = _heldAt - along(touch.locationIn(*this));
    if (!_isDragging) {
        // Measured in global units, so that the container's own scale does not change how far a
        // finger must move.
        const double pixels = std::abs(along(localToGlobal({pulled, pulled}) - localToGlobal({})));
        if (_maximum == 0 || pixels < DRAG_THRESHOLD * platform().graphics->surfaceWidth()) {
            return;
        }
        _isDragging = true;
        display().touches().capture(*_window);
    }
    const double wanted = _positionWhenHeld + pulled;
    const double inRange = std::clamp(wanted, 0.0, _maximum);
    // With a maximum of 200, a wanted position of 260 and an elasticity of 0.33, the content stops
    // at 219.8.
    moveTo(inRange + (wanted - inRange) * _elasticity);
}

void ScrollContainer::advanceTime(double seconds) {
    if (std::exchange(_needsMeasuring, false)) {
        measure();
    }
    if (_isHeld) {
        const double speed = (_position - std::exchange(_positionLastFrame, _position)) / seconds;
        // A running average that favours recent frames: after 1/60 second the old velocity keeps
        // about 66% of its weight. A finger that rests before lifting therefore leaves hardly any
        // fling.
        _velocity = speed + (_velocity - speed) * std::exp(-SPEED_MEMORY * seconds);
    } else if (isScrolling()) {
        coast(seconds);
    }
}

void ScrollContainer::coast(double seconds) {
    const double friction = std::exp(-FRICTION * seconds);
    // The exact distance covered under decaying speed, so within the range a fling goes equally
    // far at any frame rate.
    const double free = _position + _velocity * (1 - friction) / FRICTION;
    const double inRange = std::clamp(free, 0.0, _maximum);
    _velocity *= free == inRange ? friction : _elasticity;
    // Decay alone would approach zero without a clear end, and isScrolling would stay true.
    if (std::abs(_velocity) < REST_SPEED * along(_size)) {
        _velocity = 0;
    }
    const double beyond = _elasticity > 0 ? (free - inRange) * std::exp(-SPRING * seconds) : 0;
    // Snapping the last half unit makes the overshoot exactly 0, which ends the spring.
    moveTo(std::abs(beyond) < 0.5 ? inRange : inRange + beyond);
}

void ScrollContainer::moveTo(double position) {
    // Content and bar are updated even when the position is the same, because measure may have
    // changed the maximum.
    const bool isChanged = std::exchange(_position, position) != position;
    _content->setPosition(_axis == Axis::Horizontal ? Point{-position, 0} : Point{0, -position});
    if (_bar) {
        _bar->show(position, _maximum, along(_size));
    }
    if (isChanged) {
        scrollEvent.dispatch();
    }
}

} // namespace pelmora
