#pragma once

#include "display/Sprite.h"

/// Chores on display trees.
namespace pelmora::GraphUtils {

/// Takes a whole tree apart and disposes every object of it, the deepest and topmost first. Null is let be.
void deepDispose(DisplayObject* object);

inline void deepDispose(const std::shared_ptr<DisplayObject>& object) {
    deepDispose(object.get());
}

/// Disposes none of them.
Sprite& removeChildrenFromParent(Sprite& sprite);

/// An object whose pivot was at its origin stays where it is.
void centerPivotAndCompensatePos(DisplayObject& object);

/// The centre of the object's bounds in its parent's space.
Point getTechnicalCenter(const DisplayObject& object);

} // namespace pelmora::GraphUtils
