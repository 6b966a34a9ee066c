#pragma once

#include "display/Touch.h"

#include <functional>

namespace pelmora {

struct Pointer;

/// Follows the one finger and sends its notices through the display tree.
class TouchProcessor {
public:
    using HitTest = std::function<DisplayObject*(Point global)>;

    explicit TouchProcessor(HitTest hitTest) : _hitTest(std::move(hitTest)) {}

    void onPointer(const Pointer& pointer);

    /// Once a frame: tells the target of a finger that has not moved.
    void onFrame();

    /// Gives the running touch to an ancestor of its target. Those below the ancestor are told that it is cancelled.
    void capture(DisplayObject& ancestor);
    void cancel();

private:
    void send(TouchPhase phase, Point place, const DisplayObject* stopBefore = nullptr);

    HitTest _hitTest;
    std::weak_ptr<DisplayObject> _target;
    Point _place;
    bool _isDown = false;
    bool _hasTarget = false;
    bool _hasMoved = false;
};

} // namespace pelmora
