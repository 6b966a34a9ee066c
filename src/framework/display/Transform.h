#pragma once

#include "display/Color.h"
#include "display/Sprite.h"

namespace pelmora {

/// A bundle of display properties to apply in one call; what is not set is left alone.
///
/// Its static functions move objects about without a visible jump.
struct Transform {
    /// Stands for no colour.
    static constexpr Color DEFAULT_COLOR = 1;

    static Transform New() { return {}; }
    static Transform create(std::optional<double> x = {}, std::optional<double> y = {}, bool adaptPosition = true) {
        return {.x = x, .y = y, .adaptPosition = adaptPosition};
    }

    static void set(DisplayObject& object, const Transform& look);

    /// Makes an object on the stage cover the game's root, whose size is given in stage units.
    static void stretchToScreen(DisplayObject& object, double stageWidth, double stageHeight);

    static Point getTechnicalCenter(const DisplayObject& object);
    static void centerPivotAndCompensatePos(DisplayObject& object);
    static void resetPivotAndCompensatePos(DisplayObject& object);

    /// Keeps the place of the object's origin on the screen, but not its size.
    static void moveToAnotherParent(DisplayObject& object, Sprite& targetParent);

    /// Keeps its size too. An index of -1 means on top.
    static void changeParent(DisplayObject& object, Sprite& targetParent, int childIndex = -1);

    /// Where a container's origin, or any other object's position, lies in the receiver's space.
    static Point getLocalCoordinates(const DisplayObject& receiver, const DisplayObject& source,
                                     Point sourceOffset = {});

    Transform& scaleHV(double horizontal, double vertical);
    Transform& setSize(double newWidth, double newHeight, bool adapt = true);
    Transform& setAlpha(double value);
    Transform& rotateDeg(double value);
    Transform& rotateRad(double value);
    Transform& flipX();
    Transform& flipY();

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    Color color = DEFAULT_COLOR;  ///< For texts only.
    std::optional<double> scaleX; ///< Overrides `scale`, and `width` overrides both.
    std::optional<double> scaleY;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> rotation;
    std::optional<double> alpha;
    bool adaptPosition = true; ///< Whether `x` and `y` are design pixels.
    int textMaxWidth = -1;     ///< In design pixels, for texts only.
};

} // namespace pelmora
