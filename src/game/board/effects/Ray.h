#pragma once

#include "base/EventSender.h"
#include "game/app/View.h"
#include "game/board/Cell.h"

namespace pelmora {

class EffectMovie;

/// A spark that flies on a curve from a colour bomb to a cell, and hits it. Its owner destroys it.
class Ray : public View {
public:
    /// In design pixels a second.
    static constexpr double SPEED = 1500;

    Ray(Cell target, Point startPos, double delay) : _target(target), _startPos(startPos), _delay(delay) {}

    /// Launches the ray.
    void init();
    void destroy() override;

    /// Comes after the hit.
    EventSender<Ray> removeEvent{this};

protected:
    [[nodiscard]] virtual std::string_view pictureName() const { return "colored_el"; }

    /// How many copies of the picture follow each other, each larger than the one before.
    [[nodiscard]] virtual std::size_t copyCount() const { return 3; }

    virtual void rayAction();

    const Cell _target;

private:
    [[nodiscard]] Point getMidPoint(int distance) const;
    void addRayScaledImages(Point midPoint);
    void onArrival();

    const Point _startPos;
    const double _delay;
    double _flightTime = 0;
    std::shared_ptr<EffectMovie> _flash;
};

/// A ray that turns its target into a bomb or a cross bomb.
class RayBomb : public Ray {
public:
    RayBomb(Cell target, Point startPos, double delay, int bombNum)
        : Ray(target, startPos, delay), _toChangeType(bombNum) {}

protected:
    [[nodiscard]] std::string_view pictureName() const override;
    [[nodiscard]] std::size_t copyCount() const override { return 2; }
    void rayAction() override;

private:
    const int _toChangeType;
};

} // namespace pelmora
