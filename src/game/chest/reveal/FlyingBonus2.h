#pragma once

#include "game/app/View.h"

namespace pelmora {

/// One unit of a prize on its way to its counter, which catches up with the bank when it lands.
class FlyingBonus2 : public View {
public:
    /// In design pixels a second.
    static constexpr double SPEED = 1600;

    /// The points are in stage units; the flight begins after `delay` seconds.
    FlyingBonus2(Point startPos, Point endPos, std::string boosterName, double delay)
        : _startPos(startPos), _endPos(endPos), _boosterName(std::move(boosterName)), _delay(delay) {}

    EventSender<FlyingBonus2> onEndPosEvent{this};

    [[nodiscard]] const std::string& boosterName() const { return _boosterName; }

    /// The bank's number of a booster; nothing for any other prize.
    static std::optional<int> boosterIdOf(std::string_view bonusName);

    void destroy() override;

protected:
    void build() override;

private:
    void fly();
    void onLanded();

    const Point _startPos;
    const Point _endPos;
    const std::string _boosterName;
    const double _delay;
};

} // namespace pelmora
