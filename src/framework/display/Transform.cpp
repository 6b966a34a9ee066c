/*
 * Applies bundles of optional display properties to objects, and moves objects between coordinate
 * spaces. The chained setters only fill in a Transform; nothing reaches an object until set is
 * called, which writes the values in a fixed order so that later ones win. The functions for
 * moving work out the new place with matrixTo while the object is still under its old parent, and
 * only then change the tree.
 */
#include "framework/display/Transform.h"

#include "framework/device/DeviceAdapt.h"
#include "framework/display/GraphUtils.h"
#include "framework/text/TextUtil.h"
#include "framework/util/MMath.h"

#include <stdexcept>

namespace pelmora {

namespace {

// Does nothing to objects that are not texts. For a text with a shadow the colour goes to the
// front field alone, so the shadow keeps its own, while the width limit goes to both fields to
// keep them matching.
void setTextLook(DisplayObject& object, const Transform& look) {
    auto* shadowed = dynamic_cast<TextFieldWithShadow*>(&object);
    TextField* front = shadowed != nullptr ? shadowed->frontTextField.get() : dynamic_cast<TextField*>(&object);
    if (front == nullptr) {
        return;
    }
    if (look.color != Transform::DEFAULT_COLOR) {
        front->editFormat().color = look.color;
    }
    if (look.textMaxWidth > -1) {
        TextUtil::applyMaxWidth(*front, look.textMaxWidth);
        if (shadowed != nullptr) {
            TextUtil::applyMaxWidth(*shadowed->backTextField, look.textMaxWidth);
        }
    }
}

/// The game's root: the ancestor that lies directly on the stage, or the stage for an object that does so itself.
const DisplayObject& rootAbove(const DisplayObject& object) {
    // The object must have a parent, as the loop reads it without a test; stretchToScreen makes
    // sure of that first.
    const DisplayObject* root = object.parent();
    while (root->parent() != nullptr && root->parent()->parent() != nullptr) {
        root = root->parent();
    }
    return *root;
}

void negate(std::optional<double>& scale) {
    if (scale) {
        scale = -*scale;
    }
}

} // namespace

void Transform::set(DisplayObject& object, const Transform& look) {
    const auto apply = [&](std::optional<double> value, void (DisplayObject::*setter)(double), double unit = 1) {
        if (value) {
            (object.*setter)(*value * unit);
        }
    };
    // Only x and y use this unit, since setSize converts width and height itself. The factor is
    // asked for even if neither is set, so a look with adaptPosition throws while the factor is
    // unset.
    const double positionUnit = look.adaptPosition ? DeviceAdapt::multiply() : 1;
    apply(look.x, &DisplayObject::setX, positionUnit);
    apply(look.y, &DisplayObject::setY, positionUnit);
    apply(look.rotation, &DisplayObject::setRotation);
    // The order settles conflicts: scaleX and scaleY replace the common scale, and width and
    // height, coming after them, replace the scale on their axis.
    apply(look.scale, &DisplayObject::setScale);
    apply(look.scaleX, &DisplayObject::setScaleX);
    apply(look.scaleY, &DisplayObject::setScaleY);
    apply(look.width, &DisplayObject::setWidth);
    apply(look.height, &DisplayObject::setHeight);
    apply(look.alpha, &DisplayObject::setAlpha);
    setTextLook(object, look);
}

void Transform::stretchToScreen(DisplayObject& object, double stageWidth, double stageHeight) {
    if (object.parent() == nullptr || !object.isOnStage()) {
        throw std::invalid_argument("Object must be added to stage");
    }
    // The rectangle is carried from the root's space into the parent's, which undoes the scales
    // and offsets between them. Under a parent at the root's origin with scale 0.5, a stage of 800
    // x 600 becomes 1600 x 1200.
    const Rect screen = rootAbove(object).matrixTo(object.parent()).apply(Rect{0, 0, stageWidth, stageHeight});
    object.setPosition(screen.x, screen.y);
    object.setWidth(screen.width);
    object.setHeight(screen.height);
}

Point Transform::getTechnicalCenter(const DisplayObject& object) {
    return GraphUtils::getTechnicalCenter(object);
}

void Transform::centerPivotAndCompensatePos(DisplayObject& object) {
    GraphUtils::centerPivotAndCompensatePos(object);
}

void Transform::resetPivotAndCompensatePos(DisplayObject& object) {
    // Undoes centerPivotAndCompensatePos, and must come before the pivot is cleared: position (60,
    // 30) with pivot (50, 20) returns to (10, 10).
    object.setPosition(object.x() - object.pivotX(), object.y() - object.pivotY());
    object.setPivot(0, 0);
}

void Transform::moveToAnotherParent(DisplayObject& object, Sprite& targetParent) {
    // Computed before addChild, because afterwards matrixTo would start from the new parent.
    object.setPosition(object.matrixTo(&targetParent).apply(Point{}));
    targetParent.addChild(shared(&object));
}

void Transform::changeParent(DisplayObject& object, Sprite& targetParent, int childIndex) {
    // The map holds the object's own scale already.
    const Matrix toTarget = object.matrixTo(&targetParent);
    moveToAnotherParent(object, targetParent);
    // The x distance between the mapped (0, 0) and (1, 1) is the scale of an object that is not
    // turned, and it is used for both axes. Scale 2 under a parent of scale 3 becomes 6 in an
    // unscaled target.
    object.setScale(toTarget.apply(Point{1, 1}).x - toTarget.apply(Point{}).x);
    if (childIndex != -1) {
        targetParent.setChildIndex(&object, childIndex);
    }
}

Point Transform::getLocalCoordinates(const DisplayObject& receiver, const DisplayObject& source, Point sourceOffset) {
    // The offset is in the container's own space here, but in the parent's space for other
    // objects, where it is added to the position. An object without a parent has its position
    // taken as global.
    if (dynamic_cast<const Sprite*>(&source) != nullptr) {
        return source.matrixTo(&receiver).apply(sourceOffset);
    }
    const Point inParent = source.position() + sourceOffset;
    return receiver.globalToLocal(source.parent() != nullptr ? source.parent()->localToGlobal(inParent) : inParent);
}

Transform& Transform::scaleHV(double horizontal, double vertical) {
    scaleX = horizontal;
    scaleY = vertical;
    return *this;
}

Transform& Transform::setSize(double newWidth, double newHeight, bool adapt) {
    // Converted at once, so the scale factor must be set by now and a later change of it has no
    // effect on this look.
    width = adapt ? adaptSize(newWidth) : newWidth;
    height = adapt ? adaptSize(newHeight) : newHeight;
    return *this;
}

Transform& Transform::setAlpha(double value) {
    alpha = value;
    return *this;
}

Transform& Transform::rotateDeg(double value) {
    return rotateRad(MMath::degToRad(value));
}

Transform& Transform::rotateRad(double value) {
    rotation = value;
    return *this;
}

// Turns round a scaleX given earlier, so scaleHV has to come first; an unset one stays unset.
Transform& Transform::flipX() {
    negate(scaleX);
    return *this;
}

Transform& Transform::flipY() {
    negate(scaleY);
    return *this;
}

} // namespace pelmora
