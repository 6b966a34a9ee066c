#pragma once

#include "base/Callback.h"

namespace pelmora {

class ServicesStore;
struct AdPolicy;

/// Ads that the player asks for, to earn something. No switch turns them off, and paying players get them too.
class RewardedAds : public Object {
public:
    RewardedAds(const AdPolicy& policy, ServicesStore& store) : _policy(policy), _store(store) {}

    /// With `defaultToRegular` a plain interstitial does where no rewarded ad is ready.
    [[nodiscard]] bool isAvailable(bool defaultToRegular) const;

    /// Calls exactly one of the three.
    void show(Callback onComplete, Callback onIncomplete, Callback onFailed, bool defaultToRegular);

private:
    void showInterstitial(const Callback& onComplete);
    void countRequest();
    void stampReward();

    const AdPolicy& _policy;
    ServicesStore& _store;
};

} // namespace pelmora
