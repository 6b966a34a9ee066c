#pragma once

#include "game/app/View.h"
#include "services/SaleData.h"

namespace pelmora {

class TimerElement;

/// The level map's icon of a running sale, with the time that it has left.
class PushSalesIcon : public View {
public:
    /// The time is up, or the bundle on sale has been bought.
    EventSender<PushSalesIcon> EventSaleHasExpired{this};

    /// No data means a sale of the starter pack.
    explicit PushSalesIcon(std::optional<SaleData> data);

    /// After any purchase: ends the icon of a bundle offer, if one shows.
    static void onDestroyAfterBuy();

    void destroy() override;

protected:
    void build() override;

private:
    void onTouched() const;
    void onTimerExpired();

    const SaleData _data;
    std::shared_ptr<TimerElement> _timer;
};

/// Holds the icon of the current sale at the top right, until the sale ends.
class PushAwesomeSaleIcon : public View {
public:
    explicit PushAwesomeSaleIcon(const std::shared_ptr<Sprite>& target) : _target(target) {}

    void destroy() override;

protected:
    void build() override;

private:
    const std::weak_ptr<Sprite> _target;
    std::shared_ptr<PushSalesIcon> _icon;
};

} // namespace pelmora
