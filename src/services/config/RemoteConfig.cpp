/*
 * Fetches the configuration over the web and spreads its keys over the ad policy, promotion,
 * sales, privacy and the levels cache. A fetch first marks the configuration as not ready; then
 * the answer or the time-out leads through `onFetched` to `apply`, which marks it ready again
 * whatever came. Scheduling notifications, showing the waiting banner and releasing the held ad
 * request happen in `carryOn`, which waits for the player's choice while an update alert is up.
 */
#include "services/config/RemoteConfig.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "platform/Settings.h"
#include "platform/Web.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/BannerAd.h"
#include "services/ads/FullscreenAds.h"
#include "services/core/Reading.h"
#include "services/core/Services.h"
#include "services/core/WallClock.h"
#include "services/downloads/FileCache.h"
#include "services/notifications/Notifications.h"
#include "services/privacy/Privacy.h"
#include "services/promotion/CrossPromotion.h"
#include "services/store/Sales.h"
#include "services/support/StoreLinks.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr Milliseconds FETCH_INTERVAL = wallclock::HOUR;
constexpr Milliseconds FETCH_RETRY_INTERVAL = 10 * wallclock::MINUTE;
constexpr Milliseconds FETCH_TIMEOUT = 3 * wallclock::SECOND;

} // namespace

void RemoteConfig::apply(const Value& answer) {
    // After a failure the services go on with the values they already have. `_lastConfigTime`
    // stays as `fetch` left it, so the shorter retry interval applies.
    if (answer.asRecord() == nullptr) {
        _services.adPolicy().isConfigReady = true;
        carryOn();
        return;
    }
    trace(toJson(answer));
    _lastConfigTime = wallclock::now();

    if (answer["gamedata"].asRecord() != nullptr) {
        _gameData = answer["gamedata"];
    }
    applyAdKeys(answer);
    _services.promotion().setGames(lenientTexts(answer["promoGames"]), lenientTexts(answer["promoIDs"]));
    _services.sales().setSchedules(answer["iapsale"], answer["iappush"]);
    // An absent key gives an empty optional, which equals no number, so the flag turns false.
    _showsHiddenProducts = lenientReal(answer["reviewVersion"]) == _services.config().version;
    if (const auto date = lenientInt(answer["ppDate"])) {
        _services.privacy().setPolicyDate(*date);
    }
    // Has to come before `checkForUpdate`: that may release the held ad request through `carryOn`,
    // and requests are held as long as this is false.
    _services.adPolicy().isConfigReady = true;
    _services.store().saveData();

    checkForUpdate(answer);
    checkForNewLevels(answer);
}

void RemoteConfig::applyAdKeys(const Value& answer) {
    AdPolicy& policy = _services.adPolicy();
    policy.readSwitchesAndPacing(answer);
    // The strategy is saved only when `readStrategy` accepts it, so that `Services::start` can use
    // it in the next run before any answer arrives.
    if (!_services.config().paid && policy.readStrategy(answer["fsAds"])) {
        _services.store().set(saved::AD_STRATEGY, answer["fsAds"]);
    }
}

void RemoteConfig::checkForUpdate(const Value& answer) {
    // A missing version counts as 0 and so offers no update. For a game at version 100, an answer
    // of 100 carries on and 101 offers the update.
    const int newest = lenientInt(answer["version"]).value_or(0);
    const bool isForced = answer["forceupdate"].asBool().value_or(false);
    if (newest <= _services.config().version) {
        carryOn();
    } else if (_onUpdate) {
        _onUpdate(newest, isForced);
    } else {
        showUpdateAlert(isForced);
    }
}

void RemoteConfig::showUpdateAlert(bool isForced) {
    Alert alert{"Update Available", "There's an update available for this game. ", {"Update Now!"}};
    if (isForced) {
        alert.message += "It's required to update it now!";
    } else {
        alert.message += "We recommend to update it now!";
        alert.options.emplace_back("Later");
    }
    showNativeAlert(std::move(alert), weakly(this, [this](int option) {
                        if (option == 1) {
                            _services.storeLinks().openStoreForUpdate();
                        } else {
                            carryOn();
                        }
                    }));
}

void RemoteConfig::checkForNewLevels(const Value& answer) {
    const auto version = lenientInt(answer["levelsVersion"]);
    // An empty optional compares as less than any number, so a missing key stops here and
    // `*version` below always has a value.
    if (_services.config().cachelevelsxml && version > _services.store().number(saved::LEVELS_VERSION)) {
        _services.fileCache().downloadLevels(_services.staticsUrl(), *version);
    }
}

void RemoteConfig::carryOn() {
    _services.notifications().scheduleSeries();
    _services.banner().showWaiting();
    _services.fullscreenAds().releaseHeldRequest();
}

void RemoteConfig::fetch() {
    if (wallclock::now() - _lastConfigTime < FETCH_INTERVAL) {
        return;
    }
    // Dates the last configuration 50 minutes back, so that the next try is allowed in 10 minutes.
    // Only a usable answer moves this to the present and starts the full hour.
    _lastConfigTime = wallclock::now() - (FETCH_INTERVAL - FETCH_RETRY_INTERVAL);
    _services.adPolicy().isConfigReady = false;
    _services.banner().stopWaiting();
    _services.fullscreenAds().dropHeldRequest();

    // Whichever comes first, the answer or the time-out, counts.
    const auto settle = weakly(this, [this, isSettled = std::make_shared<bool>(false)](const WebResponse& response) {
        // The web request and the timer hold separate copies of this handler, so the flag is
        // shared between them. The first call finds false and goes on; the second finds true and
        // does nothing.
        if (!std::exchange(*isSettled, true)) {
            onFetched(response);
        }
    });
    const std::string url =
        fmt::format("{}/scripts/android/config.php?gameid={}&version={}", platform().settings->configServerUrl,
                    percentEncode(_services.config().gameid), _services.config().version);
    platform().web->send({.url = url}, settle);
    platform().time->setTimeout(FETCH_TIMEOUT, [settle = settle]() mutable { settle(WebResponse{}); });
}

void RemoteConfig::onFetched(const WebResponse& response) {
    const auto answer = response.isSuccess() ? valueFromJson(response.body) : std::nullopt;
    if (response.isSuccess() && !answer) {
        trace("Error parsing remote config: the answer is not JSON");
    }
    if (!answer) {
        trace("Could not load remote config!");
    }
    apply(answer.value_or(Value()));
}

} // namespace pelmora
