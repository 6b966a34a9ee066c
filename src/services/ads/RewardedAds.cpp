/*
 * Picks between a rewarded ad and a plain interstitial when the player asks for a reward, and
 * reports the outcome through one callback. The choice rests on what the network has ready and on
 * a request count kept in the store, which goes up for either kind of ad. Only a granted rewarded
 * ad stamps the times, and `isAvailable` reads one of those stamps back.
 */
#include "services/ads/RewardedAds.h"

#include "platform/native/AdNetwork.h"
#include "services/ads/AdPolicy.h"
#include "services/core/CallIfSet.h"
#include "services/core/DeviceFacts.h"
#include "services/core/ServicesStore.h"
#include "services/core/WallClock.h"

namespace pelmora {

namespace {

constexpr const char* PLACEMENT = "rewarded";

} // namespace

bool RewardedAds::isAvailable(bool defaultToRegular) const {
    const AdNetwork& network = *nativeServices().ads;
    // A stamp ahead of the clock makes this false: with 5000 stored and the clock at 4000, nothing
    // is on offer until the clock has passed 5000.
    return wallclock::now() > _store.time(saved::LAST_REWARDED_TIME).value_or(0) &&
           (network.isRewardedAdReady() || (defaultToRegular && network.isInterstitialReady(PLACEMENT)));
}

// With `maxRewInts` at 2, a ready interstitial wins at counts 0 and 1; from 2 on a ready rewarded
// ad goes first.
void RewardedAds::show(Callback onComplete, Callback onIncomplete, Callback onFailed, bool defaultToRegular) {
    AdNetwork& network = *nativeServices().ads;
    const bool hasInterstitial = network.isInterstitialReady(PLACEMENT);
    // NOLINTNEXTLINE(bugprone-branch-clone): an interstitial comes first, or last, with the rewarded ad between.
    if (hasInterstitial && _store.number(saved::REWARDED_COUNT) < _policy.maxRewInts) {
        showInterstitial(onComplete);
    } else if (network.isRewardedAdReady()) {
        network.showRewardedAd(
            weakly(this, [this, onComplete = std::move(onComplete), onIncomplete = std::move(onIncomplete),
                          onFailed = std::move(onFailed)](RewardResult result) {
                if (result == RewardResult::Granted) {
                    stampReward();
                    callIfSet(onComplete);
                } else {
                    callIfSet(result == RewardResult::Declined ? onIncomplete : onFailed);
                }
            }));
        countRequest();
    } else if (hasInterstitial && defaultToRegular) {
        showInterstitial(onComplete);
    } else {
        callIfSet(onFailed);
    }
}

void RewardedAds::showInterstitial(const Callback& onComplete) {
    nativeServices().ads->showInterstitial(PLACEMENT);
    countRequest();
    // Runs straight after the show call, without waiting for a result from the network.
    callIfSet(onComplete);
}

void RewardedAds::countRequest() {
    _store.set(saved::REWARDED_COUNT, _store.number(saved::REWARDED_COUNT) + 1);
    _store.saveData();
}

void RewardedAds::stampReward() {
    _store.setToNow(saved::LAST_FULLSCREEN_AD_TIME);
    _store.setToNow(saved::LAST_REWARDED_TIME);
    _store.saveData();
}

} // namespace pelmora
