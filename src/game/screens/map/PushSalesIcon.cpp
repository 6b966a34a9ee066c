/*
 * Shows a countdown for one sale and opens the offers dialog on a tap. The outer view places the
 * inner icon and takes its content off the map when the expiry event comes, either from the timer
 * or from a purchase. The inner view itself lives on until the outer one is destroyed.
 */
#include "game/screens/map/PushSalesIcon.h"

#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/dialogs/offers/SpecialOffersDialog.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"
#include "game/screens/map/LevelPackUIElements.h"
#include "game/ui/buttons/AnimatedButton.h"
#include "game/ui/timers/TimerElement.h"
#include "services/OVMobileUtils.h"

namespace pelmora {
namespace {

constexpr double DEFAULT_MINUTES = 5;
constexpr int OPENED_FROM_MAP_ICON = 11;
constexpr double RIGHT_MARGIN = 32;

// Lets the static purchase hook find the icon built last, without keeping it alive.
std::weak_ptr<PushSalesIcon> latestIcon;

SaleData starterSale() {
    SaleData sale;
    sale.product = "pm_starter";
    return sale;
}

} // namespace

PushSalesIcon::PushSalesIcon(std::optional<SaleData> data) : _data(std::move(data).value_or(starterSale())) {}

void PushSalesIcon::build() {
    View::build();
    createContent();
    latestIcon = weak(this);

    const auto face = make<Sprite>();
    addImage(*face, "icon_sale_base", {}, 1, app().levelPackAtlas)->setTouchable(true);
    addStaticMovie(*face, "counter_lev_map_orange", {19, 164}, app().animLevelPack);
    _timer = make<TimerElement>(164, 42, WHITE);
    addAt(*face, _timer->content, {132, 184});
    content->addChild(make<DisplayContainerButton>(face, Point{}, ButtonHandler{this, &PushSalesIcon::onTouched}));

    // The remaining time counts in minutes: 90 gives 5,400,000 ms, while zero or less falls back
    // to 5 minutes.
    const double minutes = _data.timeremaining > 0 ? _data.timeremaining : DEFAULT_MINUTES;
    _timer->TimerExpired.addListener(this, &PushSalesIcon::onTimerExpired);
    _timer->StartTimer(toInt<Milliseconds>(minutes * 60'000));
}

void PushSalesIcon::onTouched() const {
    playClick();
    app().awesomeLocation = OPENED_FROM_MAP_ICON;
    SpecialOffersDialog::open(_data);
}

void PushSalesIcon::onTimerExpired() {
    EventSaleHasExpired.dispatch();
    _timer->destroy();
}

void PushSalesIcon::onDestroyAfterBuy() {
    const auto icon = latestIcon.lock();
    // The test is on the icon's own product, not on what was bought. An icon whose product has no
    // entry there stays.
    if (icon && PushSalesDiamondItemData::getObjectData(icon->_data.product)) {
        icon->EventSaleHasExpired.dispatch();
    }
}

void PushSalesIcon::destroy() {
    // A newer icon may have registered itself since, and must stay registered.
    if (latestIcon.lock().get() == this) {
        latestIcon.reset();
    }
    _timer->destroy();
    View::destroy();
}

void PushAwesomeSaleIcon::build() {
    View::build();
    createContent(_target.lock());
    _icon = make<PushSalesIcon>(OVMobileUtils::getIAPSaleData());
    content->addChild(_icon->content);
    // The width is known only once the icon has been added, so the placing comes after it.
    content->setPosition(Main::stageWidth - adaptSize(RIGHT_MARGIN) - content->width(),
                         LevelPackUIElements::START_ICON_POS_Y());
    // A purchase and the timer can both send the event; the first one removes the icon.
    _icon->EventSaleHasExpired.listenOnce(this, [this] { _icon->content->removeFromParent(); });
}

void PushAwesomeSaleIcon::destroy() {
    _icon->destroy();
    View::destroy();
}

} // namespace pelmora
