/*
 * Decides for each fullscreen request whether an ad may come, shows it and tells the caller. A
 * request passes the general switches, then the rule of its placement, then the pacing, and ends
 * at the ad network or the cross-promotion. While the configuration is awaited one request at most
 * is held. The time of the last ad is kept in the saved data, so pacing carries over to the next
 * run.
 */
#include "services/ads/FullscreenAds.h"

#include "base/Diagnostics.h"
#include "platform/native/AdNetwork.h"
#include "services/ads/AdPolicy.h"
#include "services/core/DeviceFacts.h"
#include "services/core/RandomIndex.h"
#include "services/core/ServicesStore.h"
#include "services/core/WallClock.h"
#include "services/promotion/CrossPromotion.h"
#include "services/store/InAppStore.h"

#include <algorithm>
#include <utility>

namespace pelmora {

void FullscreenAds::Request::answer(bool wasShown) const {
    if (onAnswer) {
        onAnswer(wasShown);
    }
}

void FullscreenAds::show(const std::string& placement, Handler onAnswer) {
    Request request{placement, std::move(onAnswer)};
    if (!_policy.allowsFullscreenAds() || _inAppStore.isPurchaseInProgress()) {
        request.answer(false);
    } else if (_policy.isConfigReady) {
        dropHeldRequest();
        decide(request);
    } else if (const auto replaced = std::exchange(_held, std::move(request))) {
        // The newer request takes the place, and the older one is answered with false.
        replaced->answer(false);
    }
}

void FullscreenAds::releaseHeldRequest() {
    // The slot is emptied before `show` runs; otherwise `show` would drop the same request and it
    // would be answered twice.
    if (const auto request = std::exchange(_held, std::nullopt)) {
        show(request->placement, request->onAnswer);
    }
}

void FullscreenAds::dropHeldRequest() {
    if (const auto request = std::exchange(_held, std::nullopt)) {
        request->answer(false);
    }
}

void FullscreenAds::disable() {
    _policy.areFullscreenAdsOn = false;
    dropHeldRequest();
}

void FullscreenAds::decide(const Request& request) {
    const auto found = _policy.rules.find(request.placement);
    if (found == _policy.rules.end() || !isDue(found->second) || !found->second.isOn) {
        request.answer(false);
        return;
    }
    const PlacementRule& rule = found->second;
    if (rule.notOnFirstLaunch && _store.flag(saved::FIRST_LAUNCH)) {
        // A refusal on the first launch counts as an ad for the pacing: with an interval of 180, a
        // request 100 seconds later is not due.
        stampLastAd();
        request.answer(false);
    } else if (rule.networks.empty()) {
        request.answer(false);
    } else {
        serve(request, rule);
    }
}

// The age limit is checked first, then the interval. Both comparisons with a last time are strict:
// at an interval of 180, exactly 180 seconds is too early. A player without a saved rewarded ad
// keeps the rule's own interval, and with no last ad or no interval the request is due.
bool FullscreenAds::isDue(const PlacementRule& rule) const {
    const double age = wallclock::since(_store.time(saved::FIRST_LAUNCH_TIME).value_or(0), wallclock::HOUR);
    if (rule.afterHours && age < *rule.afterHours) {
        trace("showFullscreenAd NO ADS BEFORE " + formatReal(*rule.afterHours) + " HOURS");
        return false;
    }
    std::optional<double> interval = rule.interval;
    const auto lastReward = _store.time(saved::LAST_REWARDED_TIME);
    if (lastReward && wallclock::since(*lastReward, wallclock::DAY) > _policy.noRewDays) {
        interval = _policy.noRewInterval;
    }
    const auto lastAd = _store.time(saved::LAST_FULLSCREEN_AD_TIME);
    return !lastAd || !interval || wallclock::since(*lastAd, wallclock::SECOND) > *interval;
}

// Needs at least one group, which `decide` has checked. The cross-promotion steps in when the
// picked group lacks the network's code or no interstitial is ready.
void FullscreenAds::serve(const Request& request, const PlacementRule& rule) {
    const auto& codes = rule.networks[randomIndex(rule.networks.size())];
    AdNetwork& network = *nativeServices().ads;
    if (std::ranges::count(codes, AdPolicy::NETWORK_CODE) > 0 && network.isInterstitialReady(request.placement)) {
        // The caller lifts its input blocker before the ad covers the game.
        request.answer(true);
        stampLastAd();
        network.showInterstitial(request.placement);
        return;
    }
    const bool wasShown = _promotion.showInterstitial(false);
    if (wasShown) {
        stampLastAd();
    }
    // Here the answer has to follow the attempt, as only its result tells whether anything was
    // shown. A failed attempt leaves the pacing untouched.
    request.answer(wasShown);
}

void FullscreenAds::stampLastAd() {
    _store.setToNow(saved::LAST_FULLSCREEN_AD_TIME);
    _store.saveData();
}

} // namespace pelmora
