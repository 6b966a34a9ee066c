#pragma once

#include "platform/Value.h"

namespace pelmora {

struct ServicesConfig;

/// When a fullscreen ad may come at one placement.
struct PlacementRule {
    std::vector<std::vector<std::string>> networks; ///< One group is picked for each request.
    std::optional<double> interval;                 ///< Seconds since the last ad.
    bool isOn = true;
    std::optional<double> afterHours; ///< Since the first launch.
    bool notOnFirstLaunch = false;
};

/// The switches and the pacing of all ads, as the remote configuration last set them.
struct AdPolicy {
    /// The code of the ad network in a rule's groups.
    static constexpr const char* NETWORK_CODE = "en";

    explicit AdPolicy(const ServicesConfig& gameConfig);

    /// Takes what the configuration names and keeps the rest.
    void readSwitchesAndPacing(const Value& remoteConfig);

    /// Replaces the rules. Gives false, and keeps them, when the table is no record.
    bool readStrategy(const Value& table);

    [[nodiscard]] bool allowsFullscreenAds() const;
    [[nodiscard]] bool allowsBanner() const;

    const ServicesConfig& config;
    bool isConfigReady = false; ///< Until then requests wait.
    bool areFullscreenAdsOn = true;
    bool isBannerOn = true;
    std::map<std::string, PlacementRule, std::less<>> rules;

    int maxRewInts = 0;      ///< How many rewarded requests since install get a plain interstitial.
    int noRewDays = 365;     ///< After so many days without a rewarded ad...
    int noRewInterval = 180; ///< ...this many seconds replace each rule's interval.
};

} // namespace pelmora
