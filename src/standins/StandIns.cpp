#include "standins/StandIns.h"

#include "display/Display.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "standins/AttributionRecorder.h"
#include "standins/HouseAds.h"
#include "standins/NotificationRecorder.h"
#include "standins/Sheets.h"
#include "standins/StandInDevice.h"
#include "standins/StandInLinks.h"
#include "standins/TestAccount.h"
#include "standins/TestStore.h"
#include "standins/view/HouseArt.h"
#include "standins/view/SheetView.h"
#include "standins/view/SystemFont.h"

namespace pelmora {

namespace {

void remove(const std::weak_ptr<Sprite>& view) {
    if (const auto shown = view.lock()) {
        shown->removeFromParent(true);
    }
}

Rect wholeSurface() {
    return Rect::fromEdges(0, 0, platform().graphics->surfaceWidth(), platform().graphics->surfaceHeight());
}

} // namespace

StandIns::~StandIns() {
    // Another set may have been published since, and that one must stay in place.
    if (platform().native == &_native) {
        platform().native = nullptr;
    }
}

void StandIns::build() {
    // The sheets come first because the links, ads, store and account are built on them, and the
    // store precedes the attribution that takes it. The members are declared in the same order, so
    // they are released in reverse.
    _sheets = make<Sheets>();
    _device = make<StandInDevice>(_host.languages, _host.keepAwake);
    _links = make<StandInLinks>(*_sheets, _host.openUrl);
    _ads = make<HouseAds>(*_sheets);
    _store = make<TestStore>(*_sheets);
    _attribution = make<AttributionRecorder>(*_store);
    _notifications = make<NotificationRecorder>();
    _social = make<TestAccount>(*_sheets);

    // One object can fill several roles, and these pointers own nothing: they hold as long as the
    // members do.
    _native.device = _device.get();
    _native.applicationState = _device.get();
    _native.advertisingId = _device.get();
    _native.crashReports = _device.get();
    _native.links = _links.get();
    _native.webViews = _links.get();
    _native.mail = _links.get();
    _native.rating = _links.get();
    _native.alerts = _sheets.get();
    _native.ads = _ads.get();
    _native.billing = _store.get();
    _native.attribution = _attribution.get();
    _native.localNotifications = &_notifications->local();
    _native.pushNotifications = &_notifications->push();
    _native.social = _social.get();
    platform().native = &_native;

    registerSystemFont();
    _sheets->changedEvent.addListener(this, &StandIns::drawSheet);
    _ads->bannerChangedEvent.addListener(this, &StandIns::drawBanner);
}

bool StandIns::takeKey(const std::string& key) {
    const Sheet* sheet = _sheets->current();
    if (sheet == nullptr) {
        return false;
    }
    if (key == "back") {
        // A sheet that cannot be dismissed has 0 here, which matches no option, so it stays open
        // while the key is still taken.
        _sheets->choose(sheet->cancelOption);
    }
    return true;
}

void StandIns::drawSheet() {
    remove(_sheetView);
    if (const Sheet* sheet = _sheets->current()) {
        const auto view = display().overlay().addChild(make<SheetView>(*sheet, wholeSurface()));
        view->chosenEvent.addListener(this, [this](SheetView*, int option) { _sheets->choose(option); });
        _sheetView = view;
    }
}

void StandIns::drawBanner() {
    remove(_bannerView);
    if (const auto position = _ads->banner()) {
        const Rect surface = wholeSurface();
        const int height = standardBannerHeight(toInt(surface.height), _device->screenDensity());
        const auto view = makeHouseBanner(surface.width, height);
        // At the bottom, a banner of 150 on a surface of 1920 starts at 1770.
        view->setY(position == BannerPosition::Top ? 0 : surface.height - height);
        // Index 0 puts the banner beneath the overlay's other children, so an open sheet covers
        // it.
        display().overlay().addChildAt(view, 0);
        _bannerView = view;
    }
}

} // namespace pelmora
