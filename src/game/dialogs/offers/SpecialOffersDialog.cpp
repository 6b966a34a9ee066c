/*
 * Decides when a sale's offer may show, opens the dialog for its kind, and builds what the two
 * kinds share. A sale comes from `OVMobileUtils`, is checked for goods the game knows and for the
 * player's level, and is then copied into the dialog. While building, the subclass supplies the
 * text, saving and fallback prices, the store's prices replace them where known, and then the
 * parts are laid out by the subclass's plan. The offer ends by a purchase, by closing, or when its
 * timer runs out. `isIAPPromoActive` and the time of the last showing are shared with the rest of
 * the game.
 */
#include "game/dialogs/offers/SpecialOffersDialog.h"

#include "framework/util/TimeUtils.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/offers/AwesomeDealDialog.h"
#include "game/dialogs/offers/PushSaleDialog.h"
#include "game/dialogs/offers/SpecialOfferElement.h"
#include "game/dialogs/shop/Badges.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/dialogs/shop/PriceList.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"
#include "game/ui/timers/TimerElement.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "services/OVMobileUtils.h"
#include "services/OVPurchases.h"

#include <cmath>
#include <numbers>

namespace pelmora {

namespace {

constexpr std::string_view SALE_SUFFIX = "_sale";
constexpr Milliseconds PAUSE_BETWEEN_OFFERS = 12 * TimeUtils::HOUR;
constexpr int MINUTES_WITHOUT_A_SALE = 5;

// Cuts out the first "_sale" wherever it stands, so "gems_sale" gives "gems". A name without it
// comes back unchanged.
std::string withoutSaleSuffix(std::string product) {
    if (const auto at = product.find(SALE_SUFFIX); at != std::string::npos) {
        product.erase(at, SALE_SUFFIX.size());
    }
    return product;
}

// In minutes. A missing sale or a remaining time of zero gives the five minutes of the constant,
// so the timer does not start at nothing.
int minutesLeft() {
    const auto sale = OVMobileUtils::getIAPSaleData();
    return sale && sale->timeremaining != 0 ? toInt(sale->timeremaining) : MINUTES_WITHOUT_A_SALE;
}

} // namespace

bool SpecialOffersDialog::isValid(const std::optional<SaleData>& data) {
    return data && (DiamondItemData::getObjectData(withoutSaleSuffix(data->product)) ||
                    PushSalesDiamondItemData::getObjectData(data->product));
}

bool SpecialOffersDialog::isPushSale(const SaleData& data) {
    return PushSalesDiamondItemData::getObjectData(withoutSaleSuffix(data.product)) != nullptr;
}

bool SpecialOffersDialog::canShowPushSaleIcon() {
    const auto sale = OVMobileUtils::getIAPSaleData();
    // `isValid` is false for an absent sale, so it must come before the level is read. A sale with
    // level 10 shows once level 10 is done.
    return isValid(sale) && appData().maxDoneLevel >= sale->level;
}

bool SpecialOffersDialog::canShowAwesomeDealDialog() {
    // An offer last noted at 8:00 keeps this false until just after 20:00. `onYes` notes a time in
    // the future to make the pause longer.
    return canShowPushSaleIcon() && appData().lastSaleShown() < platform().time->now() - PAUSE_BETWEEN_OFFERS;
}

std::shared_ptr<SpecialOffersDialog> SpecialOffersDialog::open(const SaleData& data) {
    if (isPushSale(data)) {
        return openDialog<PushSaleDialog>(data);
    }
    return openDialog<AwesomeDealDialog>(data);
}

std::shared_ptr<SpecialOffersDialog> SpecialOffersDialog::openAutomatically(int location) {
    const auto sale = OVMobileUtils::getIAPSaleData();
    // The sale is checked here as well because it is dereferenced below, while
    // `canShowAwesomeDealDialog` fetches its own copy.
    if (!sale || !canShowAwesomeDealDialog()) {
        return nullptr;
    }
    // Noted before the dialog opens, so the pause counts from the showing and not from the
    // closing.
    appData().setLastSaleShown(platform().time->now());
    app().awesomeLocation = location;
    app().isIAPPromoActive = true;
    return open(*sale);
}

// `_normalProduct` is made from `_data` and not from the moved `data`. This relies on `_data`
// being declared before it in the class.
SpecialOffersDialog::SpecialOffersDialog(SaleData data, const Plan& plan)
    : _data(std::move(data)), _normalProduct(withoutSaleSuffix(_data.product)), _plan(plan) {}

void SpecialOffersDialog::build() {
    StoreDialog::build();
    // The order matters: `takeStorePrices` needs `_save` to work out a standard price and
    // overwrites the fallback prices set here. Both must be done before the text and the buy
    // button are made, as these take the finished strings.
    defineSpecialData();
    takeStorePrices();

    createPicturePanel(_plan.width, _plan.height, _plan.backName);
    createTitle(getText(_plan.titleKey));
    addStaticMovie(*_panel, _plan.goodsBackName, _plan.goodsBack);
    createText();
    createSpecialElements();
    createSaveIcon();
    addPulsing(ButtonUtil::createGreenButton(_priceNew, {}, {this, &SpecialOffersDialog::onYes}, 600),
               {centerX(), _plan.buttonTop}, VAlign::Top);
    createCloseButton();
    adaptDialogSize();
    // With hidden purchases shown there is no timer, so the offer does not close by itself.
    if (!OVMobileUtils::showHiddenIAPs()) {
        createTimer(minutesLeft());
    }
}

std::optional<double> SpecialOffersDialog::standardPriceOf(std::optional<double> price) const {
    // A saving of 100 percent would divide by zero, and a larger one would give a negative price.
    if (!price || _save >= 100) {
        return std::nullopt;
    }
    // A price of 2.99 at 40 percent off gives 299 / 60 = 4.98, rounded to 5. A price so small that
    // it rounds to 0 gives nothing.
    const double standard = std::round(*price * 100 / (100.0 - _save));
    return standard > 0 ? std::optional(standard) : std::nullopt;
}

void SpecialOffersDialog::takeStorePrices() {
    const auto price = storePrice(_data.product);
    const auto priceText = storePriceText(_data.product);
    // Unless the store knows both the number and the text, the prices from `defineSpecialData`
    // stand.
    if (!price || !priceText) {
        return;
    }
    _priceNew = *priceText;
    // Where the store has a separate sale product, the normal product's own price is the standard
    // one. Otherwise it is worked out from the saving and put in the store's format. Either way an
    // unknown price leaves the string empty, which also clears a fallback in dollars.
    if (storePriceText(_normalProduct + std::string(SALE_SUFFIX))) {
        _priceOld = storePrice(_normalProduct) ? storePriceText(_normalProduct).value_or("") : "";
    } else {
        const auto standard = standardPriceOf(price);
        _priceOld = standard ? OVPurchases::formatPrice(*standard) : "";
    }
}

void SpecialOffersDialog::createText() {
    // The text may come from the remote configuration, so it is wrapped and shrunk into its place.
    constexpr double SIZE = 45;
    const double leading = Main::scaleFactor == 2 ? -40 : -10; // The line height does not shrink with the glyphs.
    const auto description =
        make<TextField>(adaptSize(std::min(816.0, _plan.width - 160)), adaptSize(116), _text,
                        TextFormat{.font = "RequenaPro", .size = SIZE, .color = DARK_TEXT, .leading = leading},
                        TextOptions{.autoScale = true});
    description->setTouchable(false);
    addCentered(*_panel, description, {centerX(), 160});
    if (!_priceOld.empty()) {
        addTextBelow(*_panel, getText(Language::TXT_STANDARD_PRICE) + _priceOld, {centerX(), _plan.oldPriceTop},
                     {.size = 52, .maxWidth = 530});
    }
}

// The fields must be set before `create`, which checks them and draws from them. `corner` is the
// cell's top left in the panel.
void SpecialOffersDialog::createGoodsCell(const char* icon, const char* nameKey, int count, Point corner) {
    const auto cell = make<SpecialOfferElement>();
    cell->iconName = icon;
    cell->itemName = getText(nameKey);
    cell->itemCount = count;
    cell->create();
    addAt(*_panel, cell->content, corner);
}

void SpecialOffersDialog::createSaveIcon() {
    const auto badge = make<SavePrecentElement>();
    badge->saveCount = std::to_string(_save) + "%";
    badge->create();
    addAt(*_panel, badge->content, _plan.saveIcon);
}

void SpecialOffersDialog::createCrossLine(double y) {
    const auto line = makeImage("frame1");
    stretch(*line, 222, 6);
    // The slant of 4.4 degrees is turned into radians, about -0.077.
    addCentered(*_panel, line, {746, y + 121})->setRotation(-4.4 * std::numbers::pi / 180);
}

void SpecialOffersDialog::createTimer(int minutes) {
    const auto timer = _mainEventTimer = make<TimerBlockWithBack>();
    timer->content->setScale(0.842);
    anchor(*timer->content, {centerX(), -176});
    // Index 0 puts the timer behind the panel's other children, and the negative top lets it stick
    // out above the panel.
    _panel->addChildAt(timer->content, 0);
    timer->TimerExpired.addListener(this, &SpecialOffersDialog::onTimerExpired);
    timer->StartTimer(minutes * TimeUtils::MINUTE);
}

void SpecialOffersDialog::onTimerExpired() {
    destroyTimer();
    close();
}

void SpecialOffersDialog::destroyTimer() {
    // This can run twice, on expiry and again in `destroy`. The field is emptied first, so the
    // same timer is not freed a second time.
    freeViewObject(std::exchange(_mainEventTimer, nullptr));
}

void SpecialOffersDialog::onYes() {
    playClick();
    if (mayStartPurchase()) {
        // Set before the purchase starts, so that `onDestroyAfterBuy` can find the dialog to
        // close. It is weak and does not keep the dialog alive.
        visibleInstance = weak(this);
        // A day ahead plus the usual twelve hours: after a purchase is started, no offer opens by
        // itself for 36 hours, whether or not the purchase succeeds.
        appData().setLastSaleShown(platform().time->now() + TimeUtils::DAY);
        OVPurchases::purchaseProduct(_data.product);
    }
}

void SpecialOffersDialog::startDestroy() {
    app().isIAPPromoActive = false;
    StoreDialog::startDestroy();
}

void SpecialOffersDialog::destroy() {
    // An offer that goes with its screen has not closed.
    if (!isClosing()) {
        app().isIAPPromoActive = false;
    }
    destroyTimer();
    StoreDialog::destroy();
}

} // namespace pelmora
