/*
 * Remembers which banner is wanted and shows it once the configuration and the ad network are both
 * ready. Until the configuration is there a request only waits; after that a timer asks the
 * network again and again. The wanted rectangle outlives a temporary hiding, and `hide` clears it.
 */
#include "services/ads/BannerAd.h"

#include "platform/native/AdNetwork.h"
#include "services/ads/AdPolicy.h"
#include "services/core/DeviceFacts.h"
#include "services/core/WallClock.h"

#include <utility>

namespace pelmora {

namespace {

constexpr const char* PLACEMENT = "DEFAULT";
constexpr Milliseconds POLL_INTERVAL = 5 * wallclock::SECOND;
// Polls 5 seconds apart make about one minute of polling in all, since the count is never reset.
constexpr int MAX_POLLS = 12;

} // namespace

void BannerAd::show(const Rect& rect) {
    if (!_policy.allowsBanner()) {
        return;
    }
    _wantedRect = rect;
    _isWaiting = !_policy.isConfigReady;
    if (!_isWaiting && !showIfReady()) {
        startPolling();
    }
}

void BannerAd::hide() {
    _wantedRect.reset();
    stopPolling();
    nativeServices().ads->hideBanner();
}

void BannerAd::disable() {
    _policy.isBannerOn = false;
    hide();
    stopWaiting();
}

void BannerAd::hideForNow() {
    if (_wantedRect) {
        stopPolling();
        nativeServices().ads->hideBanner();
    }
}

void BannerAd::showAgain() {
    if (const auto rect = _wantedRect) {
        show(*rect);
    }
}

// `show` works out the waiting state again, so `isConfigReady` must be set before this call or the
// request goes on waiting.
void BannerAd::showWaiting() {
    if (_isWaiting) {
        showAgain();
    }
}

bool BannerAd::showIfReady() {
    AdNetwork& network = *nativeServices().ads;
    if (!network.isBannerReady(PLACEMENT)) {
        return false;
    }
    stopPolling();
    network.showBanner(_wantedRect->y == 0 ? BannerPosition::Top : BannerPosition::Bottom);
    return true;
}

void BannerAd::startPolling() {
    if (_pollTimer != 0 || _pollCount >= MAX_POLLS) {
        return;
    }
    const auto poll = weakly(this, [this] {
        // Must be cleared first, or `startPolling` would take the fired timer for a running one
        // and polling would end.
        _pollTimer = 0;
        ++_pollCount;
        if (!showIfReady()) {
            startPolling();
        }
    });
    _pollTimer = platform().time->setTimeout(POLL_INTERVAL, poll);
}

void BannerAd::stopPolling() {
    platform().time->clearTimeout(std::exchange(_pollTimer, 0));
}

} // namespace pelmora
