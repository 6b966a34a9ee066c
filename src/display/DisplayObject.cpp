/*
 * Keeps a display object's transform as separate numbers and derives the rest from them. matrix()
 * is built anew on each call, so a setter has nothing to invalidate. matrixTo() chains these
 * matrices up through the parents, which is how points pass between local and global space.
 */
#include "display/DisplayObject.h"

#include "display/Sprite.h"

#include <cmath>

namespace pelmora {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
    const Rect box = localBounds();
    _pivot.x = horizontal == HAlign::Left ? box.x : horizontal == HAlign::Center ? box.center().x : box.right();
    _pivot.y = vertical == VAlign::Top ? box.y : vertical == VAlign::Center ? box.center().y : box.bottom();
}

void DisplayObject::setScale(double x, double y) {
    _scaleX = x;
    _scaleY = y;
}

void DisplayObject::setWidth(double width) {
    _scaleX = _scaleX == 0 ? 1 : _scaleX;
    // The bounds over the present scale give the width at scale 1: 50 at a scale of -0.5 gives
    // 100, so a width of 200 sets a scale of 2. Without any extent the scale stays.
    if (const double natural = std::abs(this->width() / _scaleX); natural > 0) {
        _scaleX = width / natural;
    }
}

void DisplayObject::setHeight(double height) {
    _scaleY = _scaleY == 0 ? 1 : _scaleY;
    if (const double natural = std::abs(this->height() / _scaleY); natural > 0) {
        _scaleY = height / natural;
    }
}

void DisplayObject::setAlpha(double alpha) {
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::removeFromParent(bool shouldDispose) {
    if (_parent != nullptr) {
        _parent->removeChild(this);
    }
    if (shouldDispose) {
        dispose();
    }
}

void DisplayObject::dispose() {
    keepUntilFrameEnd();
    touchEvent.removeAllListeners();
    addedToStageEvent.removeAllListeners();
    removedFromStageEvent.removeAllListeners();
    _filter = nullptr;
}

Matrix DisplayObject::matrix() const {
    Matrix m{_scaleX, 0, 0, _scaleY, 0, 0};
    if (_rotation != 0 || _skewX != 0 || _skewY != 0) {
        m.a = _scaleX * std::cos(_rotation + _skewY);
        m.b = _scaleX * std::sin(_rotation + _skewY);
        m.c = -_scaleY * std::sin(_rotation + _skewX);
        m.d = _scaleY * std::cos(_rotation + _skewX);
    }
    // Puts the pivot on the position: with pivot 10, scale 2 and position 100, tx is 80, and 80 +
    // 2 * 10 is 100.
    m.tx = _position.x - m.a * _pivot.x - m.c * _pivot.y;
    m.ty = _position.y - m.b * _pivot.x - m.d * _pivot.y;
    return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    Matrix up;
    const DisplayObject* node = this;
    for (; node != nullptr && node != space; node = node->_parent) {
        up = up.then(node->matrix());
    }
    // When the climb passed the root without meeting `space`, the way down is the inverse of that
    // object's own path to the root.
    return node == space ? up : up.then(space->matrixTo(nullptr).inverse());
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return _visible && _touchable && localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::setOnStage(bool isOnStage) {
    // Set before the event goes out, so that listeners already see the new state.
    _isOnStage = isOnStage;
    (isOnStage ? addedToStageEvent : removedFromStageEvent).dispatch();
}

} // namespace pelmora
