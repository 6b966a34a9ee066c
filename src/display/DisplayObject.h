#pragma once

#include "base/EventSender.h"
#include "base/Geometry.h"
#include "display/Touch.h"

#include <optional>
#include <string>

namespace pelmora {

class ColorMatrixFilter;
class Painter;
class Sprite;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A node of the display tree. Its parent owns it; angles are radians, clockwise, with y pointing down.
class DisplayObject : public Object {
public:
    EventSender<DisplayObject, Touch> touchEvent{this};
    EventSender<DisplayObject> addedToStageEvent{this};
    EventSender<DisplayObject> removedFromStageEvent{this};

    [[nodiscard]] double x() const { return _position.x; }
    [[nodiscard]] double y() const { return _position.y; }
    [[nodiscard]] Point position() const { return _position; }
    virtual void setX(double x) { _position.x = x; }
    virtual void setY(double y) { _position.y = y; }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    /// The local point that lies at the position, and about which the object scales and turns.
    [[nodiscard]] double pivotX() const { return _pivot.x; }
    [[nodiscard]] double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { _pivot.x = x; }
    void setPivotY(double y) { _pivot.y = y; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    virtual void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    /// A negative scale mirrors.
    [[nodiscard]] double scaleX() const { return _scaleX; }
    [[nodiscard]] double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { _scaleX = scale; }
    void setScaleY(double scale) { _scaleY = scale; }
    void setScale(double scale) { _scaleX = _scaleY = scale; }
    void setScale(double x, double y);

    [[nodiscard]] double rotation() const { return _rotation; }
    [[nodiscard]] double skewX() const { return _skewX; }
    [[nodiscard]] double skewY() const { return _skewY; }
    void setRotation(double angle) { _rotation = angle; }
    void setSkewX(double angle) { _skewX = angle; }
    void setSkewY(double angle) { _skewY = angle; }

    /// The size of the bounds in the parent's space. Setting it sets the scale, and so undoes a mirror on that axis.
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Clamped to 0 to 1, and multiplied down the tree. An object at alpha 0 still takes touches.
    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    [[nodiscard]] bool touchable() const { return _touchable; }
    virtual void setTouchable(bool touchable) { _touchable = touchable; }

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    [[nodiscard]] const ColorMatrixFilter* filter() const { return _filter.get(); }
    void setFilter(std::shared_ptr<const ColorMatrixFilter> filter) { _filter = std::move(filter); }

    [[nodiscard]] Sprite* parent() const { return _parent; }
    [[nodiscard]] bool isOnStage() const { return _isOnStage; }
    void removeFromParent(bool shouldDispose = false);

    /// Drops the listeners and whatever the object holds. It frees no memory and may run twice.
    virtual void dispose();

    /// From local to the parent's coordinates.
    [[nodiscard]] Matrix matrix() const;

    /// From local coordinates to those of any object in the same tree; null stands for the stage.
    [[nodiscard]] Matrix matrixTo(const DisplayObject* space) const;
    [[nodiscard]] Point localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }
    [[nodiscard]] Point globalToLocal(Point global) const { return matrixTo(nullptr).inverse().apply(global); }

    /// Hidden descendants count too. `bounds()` is in the parent's space, whether or not there is a parent.
    [[nodiscard]] Rect bounds() const { return boundsUnder(matrix()); }
    [[nodiscard]] Rect localBounds() const { return boundsUnder({}); }
    [[nodiscard]] Rect getBounds(const DisplayObject* space) const { return boundsUnder(matrixTo(space)); }

    /// The rectangle around the object's local shape, mapped by a matrix.
    [[nodiscard]] virtual Rect boundsUnder(const Matrix& toTarget) const = 0;

    /// The topmost visible and touchable object whose rectangle holds a local point.
    virtual DisplayObject* hitTest(Point local);

    /// Draws the local shape; the painter already holds this object's transform, alpha and filter.
    virtual void render(Painter& painter) const = 0;

protected:
    /// Reaches every descendant. An override calls its base.
    virtual void setOnStage(bool isOnStage);

private:
    friend class Sprite;

    Point _position;
    Point _pivot;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _skewX = 0;
    double _skewY = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _isOnStage = false;
    Sprite* _parent = nullptr;
    std::string _name;
    std::shared_ptr<const ColorMatrixFilter> _filter;
};

} // namespace pelmora
