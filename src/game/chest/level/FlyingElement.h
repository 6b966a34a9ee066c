#pragma once

#include "game/app/View.h"

namespace pelmora {

/// Carries a display object from one point to another along a curve that differs a little every time.
class FlyingElement : public View {
public:
    /// The points are in the space of the container that will hold `content`. The flight starts at once.
    FlyingElement(Point startPos, Point endPos, std::shared_ptr<DisplayObject> flyingObject)
        : _startPos(startPos), _endPos(endPos), _flyingObject(std::move(flyingObject)) {}

    EventSender<FlyingElement> onEndPosEvent{this};

    void destroy() override;

protected:
    void build() override;

    /// In design pixels a second.
    [[nodiscard]] virtual double speed() const { return 1600; }
    virtual void scaleAnimation();

    double _flightTime = 0;

private:
    const Point _startPos;
    const Point _endPos;
    const std::shared_ptr<DisplayObject> _flyingObject;
};

/// The flight of a won key, which shrinks to fit its counter.
class KeyFlyingElement : public FlyingElement {
public:
    using FlyingElement::FlyingElement;

protected:
    [[nodiscard]] double speed() const override { return 1200; }
    void scaleAnimation() override;
};

} // namespace pelmora
