#pragma once

#include "game/app/View.h"
#include "game/board/Cell.h"

namespace pelmora {

class HudText;

/// A button of the booster bar. A tap arms the booster, or opens the shop when none is in stock; the next tile that is
/// touched then becomes the booster. Its maker puts `content` on a layer.
class BonusIcon : public View {
public:
    /// `x` is in stage units. The button works on the levels after `firstLevel`.
    BonusIcon(int boosterNum, double x, int firstLevel) : _boosterNum(boosterNum), _x(x), _firstLevel(firstLevel) {}

    /// Shows the stock anew.
    void updateTextField();

    void useBonus();
    void setBomb(Cell cell);

    /// Outside play the icon only shows the stock.
    [[nodiscard]] bool isGamePlayState() const { return _isGamePlayState; }
    void setIsGamePlayState(bool isGamePlayState);

    void destroy() override;

protected:
    void build() override;

private:
    void onTap();
    void disarm();

    const int _boosterNum;
    const double _x;
    const int _firstLevel;
    bool _isGamePlayState = true;
    // Null while the booster is still locked.
    std::shared_ptr<HudText> _boosterCount;
    std::shared_ptr<Sprite> _plusBadge;
    std::shared_ptr<Sprite> _disarmBadge;
};

template <int BOOSTER_NUM>
class BombIcon : public BonusIcon {
public:
    BombIcon(double x, int firstLevel) : BonusIcon(BOOSTER_NUM, x, firstLevel) {}
};

using Bomb1Icon = BombIcon<1>; ///< The bomb.
using Bomb2Icon = BombIcon<2>; ///< The cross bomb.
using Bomb3Icon = BombIcon<3>; ///< The colour bomb.

} // namespace pelmora
