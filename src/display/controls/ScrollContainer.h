#pragma once

#include "display/Sprite.h"
#include "display/clock/Animatable.h"

namespace pelmora {

class ScrollBar;

enum class Axis { Horizontal, Vertical };

/// A window onto `content()`, scrolled along one axis by drag, fling, wheel or bar. A drag cancels a tap on a child.
///
/// The range runs from the content's origin to the far edge of its bounds.
class ScrollContainer : public Sprite, public Animatable {
public:
    /// Sent whenever the position changes.
    EventSender<ScrollContainer> scrollEvent{this};

    /// A height of 0 takes the content's.
    ScrollContainer(Axis axis, double width, double height) : _axis(axis), _size{width, height} {}

    /// Where the scrolling children go.
    [[nodiscard]] Sprite& content() const { return *_content; }

    /// The share of a drag past an end that the content follows before it springs back; 0 makes the ends hard.
    void setElasticity(double elasticity) { _elasticity = elasticity; }

    /// Adds a bar, which its maker has placed in this container's coordinates.
    void setScrollBar(std::shared_ptr<ScrollBar> bar);

    [[nodiscard]] double scrollPosition() const { return _position; }
    [[nodiscard]] double maxScrollPosition() const { return _maximum; }

    /// Jumps there, within the range, and ends any fling.
    void setScrollPosition(double position);
    void scrollByNotches(double notches);
    [[nodiscard]] bool isScrolling() const { return _isDragging || _velocity != 0 || overshoot() != 0; }

    /// Measures the content again. The container does so itself on its first frame and before each scroll.
    void measure();

    void advanceTime(double seconds) override;
    DisplayObject* hitTest(Point local) override;

protected:
    void build() override;
    void setOnStage(bool isOnStage) override;

private:
    [[nodiscard]] double along(Point point) const { return _axis == Axis::Horizontal ? point.x : point.y; }
    [[nodiscard]] double overshoot() const { return _position - std::clamp(_position, 0.0, _maximum); }

    void onTouch(DisplayObject* sender, const Touch& touch);
    void drag(const Touch& touch);
    void coast(double seconds);
    void moveTo(double position);

    const Axis _axis;
    const Point _size;
    std::shared_ptr<Sprite> _window;
    std::shared_ptr<Sprite> _content;
    std::shared_ptr<ScrollBar> _bar;
    double _elasticity = 0.33;
    double _position = 0;
    double _maximum = 0;
    double _velocity = 0;
    bool _needsMeasuring = true;

    bool _isHeld = false;
    bool _isDragging = false;
    double _heldAt = 0;
    double _positionWhenHeld = 0;
    double _positionLastFrame = 0;
};

} // namespace pelmora
