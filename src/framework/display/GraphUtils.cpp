/*
 * Empties, disposes and re-centres display objects, working through the containers' own child
 * lists.
 */
#include "framework/display/GraphUtils.h"

namespace pelmora::GraphUtils {

void deepDispose(DisplayObject* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* container = dynamic_cast<Sprite*>(object)) {
        // A child's disposal may take its siblings along.
        while (!container->children().empty()) {
            // The child's own call ends by removing it from this container, which is what shrinks
            // the list and lets the loop finish.
            deepDispose(container->children().back().get());
        }
    }
    object->removeFromParent(true);
}

Sprite& removeChildrenFromParent(Sprite& sprite) {
    while (sprite.numChildren() > 0) {
        sprite.removeChildAt(0);
    }
    return sprite;
}

void centerPivotAndCompensatePos(DisplayObject& object) {
    object.alignPivot();
    // The whole new pivot is added, unscaled, which suits an object of scale 1 that is not turned:
    // with a pivot of (50, 20), position (10, 10) becomes (60, 30).
    object.setPosition(object.x() + object.pivotX(), object.y() + object.pivotY());
}

Point getTechnicalCenter(const DisplayObject& object) {
    return object.bounds().center();
}

} // namespace pelmora::GraphUtils
