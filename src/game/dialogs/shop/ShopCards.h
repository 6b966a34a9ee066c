#pragma once

#include "game/app/View.h"

namespace pelmora {

struct BoosterData;
struct DiamondItemData;

/// The card of the booster shop. Places are design pixels, here and below.
class ShopItem : public View {
public:
    ShopItem(double xPos, const BoosterData& data) : itemData(data), _xPos(xPos) {}

    const BoosterData& itemData;
    EventSender<ShopItem> buyEvent{this};

protected:
    void build() override;

private:
    void createSaveRibbon();

    const double _xPos;
};

/// A card of the diamond shop.
class DiamondItem : public View {
public:
    DiamondItem(Point pos, const DiamondItemData& data) : itemData(data), _pos(pos) {}

    const DiamondItemData& itemData;
    EventSender<DiamondItem> buyEvent{this};

protected:
    void build() override;

private:
    void onBuy();

    const Point _pos;
};

/// A sparkle that swells and fades for as long as it lives.
class ItemBlick : public View {
public:
    explicit ItemBlick(Point pos) : _pos(pos) {}

    void destroy() override;

protected:
    void build() override;

private:
    void grow(double delay);
    void fade();

    const Point _pos;
};

} // namespace pelmora
