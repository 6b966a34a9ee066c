/*
 * Builds all services in the order of their dependencies, starts them and reacts when the game
 * loses or regains focus. The constructor only wires objects together; `start` then sets up the
 * native side, applies the saved ad strategy and the paid switch, and starts the services that
 * talk to the device or the web. Leaving the game notes the time, and coming back compares against
 * it to decide whether to refresh the configuration and the product details.
 */
#include "services/core/Services.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "platform/native/Device.h"
#include "platform/native/Links.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/BannerAd.h"
#include "services/ads/FullscreenAds.h"
#include "services/ads/RewardedAds.h"
#include "services/config/RemoteConfig.h"
#include "services/core/WallClock.h"
#include "services/downloads/FileCache.h"
#include "services/notifications/Notifications.h"
#include "services/privacy/Privacy.h"
#include "services/promotion/CrossPromotion.h"
#include "services/store/InAppStore.h"
#include "services/store/Sales.h"
#include "services/support/AttributionEvents.h"
#include "services/support/StoreLinks.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace pelmora {

namespace {

constexpr Milliseconds LONG_ABSENCE = 5 * wallclock::MINUTE;
constexpr const char* OS_VERSION_WITHOUT_PUSH = "4.4";

// Fills the gaps in the caller's own object and returns the same reference, so it can run inside
// the initializer list before other members read the game id.
ServicesConfig& verifyConfig(ServicesConfig& config) {
    if (config.gameid.empty()) {
        trace("WARNING: gameid not configured!");
        config.gameid = "test";
    }
    if (config.version == 0) {
        trace("WARNING: version not configured!");
        config.version = 100;
    }
    if (!config.pushsenderid) {
        config.pushsenderid = config.batchsenderid;
    }
    return config;
}

// Expects a verified configuration, since the game id becomes part of the address. Without a
// `serverid` the game id takes its place in the "{id}" slot.
std::string staticsUrlOf(const ServicesConfig& config) {
    const Settings& settings = *platform().settings;
    if (config.noserver) {
        return settings.configServerUrl + "/scripts/ios/" + config.gameid;
    }
    return replaceAll(settings.staticsUrl, "{id}", config.serverid.value_or(config.gameid));
}

void traceDeviceInfo(const DeviceInfo& info) {
    // The pairs refer to the strings in `info` instead of copying them, so the array must not
    // outlive this call.
    const auto lines = std::to_array<std::pair<const char*, const std::string&>>({
        {"name", info.name},
        {"brand", info.brand},
        {"manufacturer", info.manufacturer},
        {"device", info.device},
        {"model", info.model},
        {"year class", info.yearClass},
        {"product", info.product},
        {"OS name", info.osName},
        {"OS version", info.osVersion},
        {"OS type", info.osType},
    });
    trace("DEVICE INFO ============================");
    for (const auto& [name, value] : lines) {
        trace(fmt::format("{}: {}", name, value));
    }
}

} // namespace

// Members are initialized in the order the class declares them: `_defaultConfig` has to exist
// before `_config` may bind to it, and `_store` needs the verified game id for its name. A
// configuration passed in is held by reference and must outlive this object.
Services::Services(Sprite& stage, ServicesConfig* config, Handlers handlers)
    : _screen(ScreenFacts::measure()),
      _config(verifyConfig(config != nullptr ? *config : _defaultConfig)),
      _staticsUrl(staticsUrlOf(_config)),
      _store(_config) {
    // The order matters, as each line may dereference pointers set above it: `Sales` needs the
    // in-app store, and `CrossPromotion` needs the banner.
    _adPolicy = std::make_shared<AdPolicy>(_config);
    _privacy = make<Privacy>(_store);
    _attribution = std::make_shared<AttributionEvents>(_config, *_privacy);
    _notifications =
        make<Notifications>(_config, _store, std::move(handlers.onPushToken), std::move(handlers.onPushSelected));
    _storeLinks = make<StoreLinks>(_config, _store);
    _fileCache = make<FileCache>(_store);
    _inAppStore = make<InAppStore>(_config, _store);
    _sales = make<Sales>(_store, *_inAppStore);
    _banner = make<BannerAd>(*_adPolicy);
    _promotion = make<CrossPromotion>(stage, _config, _screen, _staticsUrl, *_banner);
    _fullscreenAds = std::make_shared<FullscreenAds>(*_adPolicy, _store, *_inAppStore, *_promotion);
    _rewardedAds = make<RewardedAds>(*_adPolicy, _store);
    _remoteConfig = make<RemoteConfig>(*this, std::move(handlers.onUpdate));
}

std::shared_ptr<Services>& Services::current() {
    static std::shared_ptr<Services> running;
    return running;
}

void Services::start() {
    // A failure on the native side is traced and the remaining services still start.
    try {
        setUpNativeServices();
    } catch (const std::exception& error) {
        trace(error.what());
    }
    // The strategy saved by an earlier run applies until a new configuration arrives.
    _adPolicy->readStrategy(_store.get(saved::AD_STRATEGY));
    if (_config.paid) {
        _banner->disable();
        _fullscreenAds->disable();
    }
    _inAppStore->create();
    _attribution->start();
    // `_isPushOff` is found out in `setUpNativeServices`, so that has to run first.
    _notifications->start(_isPushOff);
    _privacy->askWhetherConsentIsNeeded();
    if (_config.noserver) {
        _remoteConfig->fetch();
    }
    nativeServices().device->setKeepAwake(true);
    platform().input->focusReceivedEvent.addListener(this, &Services::onActivate);
    platform().input->focusLostEvent.addListener(this, &Services::onDeactivate);
}

void Services::setUpNativeServices() {
    const NativeServices& native = nativeServices();
    if (const auto info = native.device->info()) {
        traceDeviceInfo(*info);
        _isPushOff = info->osVersion == OS_VERSION_WITHOUT_PUSH;
    }
    if (native.advertisingId != nullptr) {
        // The id arrives through a callback; until then, and when tracking is limited,
        // `advertisingId()` stays empty.
        native.advertisingId->request(weakly(this, [this](const std::string& id, bool isTrackingLimited) {
            if (!isTrackingLimited) {
                _advertisingId = id;
            }
        }));
    }
    if (native.rating != nullptr) {
        native.rating->setUp(_config.googleid, "Android");
    }
}

void Services::onActivate() {
    // Undone by `onDeactivate`, so it has to come before the early return for short absences.
    nativeServices().device->setKeepAwake(true);
    if (_lastDeactivate > 0) {
        _privacy->announceNewerPolicy();
    }
    // Away for 4 minutes stops here; 6 minutes goes on. `fetch` still applies its own interval, so
    // not every long absence leads to a request.
    if (wallclock::now() - _lastDeactivate < LONG_ABSENCE) {
        return;
    }
    _store.endFirstLaunch();
    if (_config.noserver) {
        _remoteConfig->fetch();
    }
    _inAppStore->loadProductDetails({}, {}, true);
}

void Services::onDeactivate() {
    _lastDeactivate = wallclock::now();
    // Gives a failed write another chance before the game goes to the background.
    _store.retryFailedSave();
    nativeServices().device->setKeepAwake(false);
}

Services& services() {
    if (!Services::current()) {
        throw std::logic_error("OVMobileUtils.init has not been called");
    }
    return *Services::current();
}

} // namespace pelmora
