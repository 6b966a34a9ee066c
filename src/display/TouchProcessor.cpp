/*
 * Turns pointer actions into touch phases and sends them to a target and its ancestors. A press or
 * a hover picks the target by hit test; later phases keep to it, even when the finger slides off.
 * The target is held weakly, and the last place is remembered for phases that bring none of their
 * own.
 */
#include "display/TouchProcessor.h"

#include "display/Sprite.h"
#include "platform/Input.h"

namespace pelmora {

void TouchProcessor::onPointer(const Pointer& pointer) {
    _hasMoved = true;
    switch (pointer.action) {
    case Pointer::Action::Down:
        // A second press without a release between them first ends the old touch as cancelled.
        cancel();
        _isDown = true;
        _place = pointer.position;
        send(TouchPhase::Began, pointer.position);
        break;
    case Pointer::Action::Move:
        send(_isDown ? TouchPhase::Moved : TouchPhase::Hover, pointer.position);
        break;
    case Pointer::Action::Up:
        // After a cancel the flag is down already, so the release that follows sends nothing.
        if (std::exchange(_isDown, false)) {
            send(TouchPhase::Ended, pointer.position);
        }
        break;
    }
}

void TouchProcessor::onFrame() {
    // The exchange comes first so that the flag is reset each frame, finger down or not.
    if (!std::exchange(_hasMoved, false) && _isDown) {
        send(TouchPhase::Stationary, _place);
    }
}

void TouchProcessor::capture(DisplayObject& ancestor) {
    if (_isDown) {
        // Must precede the change of target, since send() climbs from the old one.
        send(TouchPhase::Cancelled, _place, &ancestor);
        _target = weak(&ancestor);
    }
}

void TouchProcessor::cancel() {
    if (std::exchange(_isDown, false)) {
        send(TouchPhase::Cancelled, _place);
    }
}

void TouchProcessor::send(TouchPhase phase, Point place, const DisplayObject* stopBefore) {
    auto target = _target.lock();
    const bool isNew = phase == TouchPhase::Began || phase == TouchPhase::Hover;
    // A target that has died or left the stage is replaced by what now lies under the finger. A
    // touch that began on nothing has no target to lose and stays without one.
    if (isNew || (_hasTarget && !(target && target->isOnStage()))) {
        DisplayObject* hit = _hitTest(place);
        target = hit != nullptr ? shared(hit) : nullptr;
        _target = target;
        _hasTarget = hit != nullptr;
    }
    const Touch touch{phase, place, std::exchange(_place, place), target};

    // The way up is fixed first: a handler may take the tree apart.
    std::vector<std::shared_ptr<DisplayObject>> way;
    for (DisplayObject* node = target.get(); node != nullptr && node != stopBefore; node = node->parent()) {
        way.push_back(shared(node));
    }
    for (const auto& node : way) {
        node->touchEvent.dispatch(touch);
    }
}

} // namespace pelmora
