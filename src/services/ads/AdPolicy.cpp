/*
 * Holds the rules that the fullscreen and banner ads consult before they show anything. It starts
 * with built-in rules, and the remote configuration then overwrites single switches or replaces
 * the whole rule table. The two `allows` checks join a switch with the game's `paid` setting,
 * which is read afresh on each call.
 */
#include "services/ads/AdPolicy.h"

#include "services/OVMobileUtils.h"
#include "services/core/Reading.h"

namespace pelmora {

namespace {

constexpr double BUILT_IN_INTERVAL = 180;

// A missing `strategy` leaves the rule on, because an empty optional differs from 0; only a
// readable 0 turns it off.
PlacementRule readRule(const Value& record) {
    PlacementRule rule{.interval = lenientReal(record["interval"]),
                       .isOn = lenientInt(record["strategy"]) != 0,
                       .afterHours = lenientReal(record["afterHours"]),
                       .notOnFirstLaunch = record["notonfirst"].asBool().value_or(false)};
    if (const Value::List* groups = record["networks"].asList()) {
        for (const Value& group : *groups) {
            // An unreadable group stays as an empty one and keeps its share of the random pick. It
            // names no network, so picking it leads to the cross-promotion.
            rule.networks.push_back(lenientTexts(group).value_or(std::vector<std::string>{}));
        }
    }
    return rule;
}

} // namespace

AdPolicy::AdPolicy(const ServicesConfig& gameConfig) : config(gameConfig) {
    for (const char* placement : {OVMobileUtils::ADLOCATION_DEFAULT, OVMobileUtils::ADLOCATION_INTERLEVEL,
                                  OVMobileUtils::ADLOCATION_GAMEOVER}) {
        rules[placement] = {.networks = {{NETWORK_CODE}}, .interval = BUILT_IN_INTERVAL};
    }
}

void AdPolicy::readSwitchesAndPacing(const Value& remoteConfig) {
    const auto read = [&remoteConfig]<class Field>(const char* key, Field& field) {
        if (const auto number = lenientInt(remoteConfig[key])) {
            field = static_cast<Field>(*number);
        }
    };
    read("fullscreenAds", areFullscreenAdsOn);
    read("bannerAds", isBannerOn);
    read("maxRewInts", maxRewInts);
    read("noRewDays", noRewDays);
    read("noRewInterval", noRewInterval);
}

bool AdPolicy::readStrategy(const Value& table) {
    if (table.asRecord() == nullptr) {
        return false;
    }
    // Built-in rules go too: a placement that the new table leaves out gets no fullscreen ads.
    rules.clear();
    for (const auto& [placement, rule] : *table.asRecord()) {
        rules[placement] = readRule(rule);
    }
    return true;
}

bool AdPolicy::allowsFullscreenAds() const {
    return areFullscreenAdsOn && !config.paid;
}

bool AdPolicy::allowsBanner() const {
    return isBannerOn && !config.paid;
}

} // namespace pelmora
