/*
 * Shows ads as cards on the shared Sheets queue and reports the player's choice as the ad's
 * result. Answers that need no card are put off with later(), so the caller has returned before
 * its handler runs.
 */
#include "standins/HouseAds.h"

#include "standins/Sheets.h"

#include <array>
#include <utility>

namespace pelmora {

namespace {

constexpr std::array SAYINGS{
    "Match four sweets for a bomb, five for a cross bomb.",
    "Swap two boosters with each other and watch what happens.",
    "Matches near the bottom stir up the whole board.",
    "Come back tomorrow: a daily bonus will be waiting.",
};

} // namespace

void HouseAds::askWhetherConsentIsRequired(std::function<void(bool)> onAnswer) {
    // The fault is read when the answer is given, not when the question is asked.
    later([this, onAnswer = std::move(onAnswer)] { onAnswer(faults.requiresConsent); });
}

void HouseAds::showInterstitial(const std::string& /*placement*/) {
    _sheets.open(
        {.title = "A little break", .text = nextSaying(), .options = {"Close"}, .cancelOption = 1, .isAd = true});
}

void HouseAds::showRewardedAd(std::function<void(RewardResult)> onResult) {
    if (faults.losesRewardedAd) {
        later([onResult] { onResult(RewardResult::Unavailable); });
        return;
    }
    // Option 1 grants the reward; the other one, which is also the cancel option, counts as
    // declined.
    _sheets.open({.title = "A gift for you",
                  .text = nextSaying(),
                  .options = {"Take the reward", "No thanks"},
                  .cancelOption = 2,
                  .isAd = true},
                 [onResult](int option) { onResult(option == 1 ? RewardResult::Granted : RewardResult::Declined); });
}

void HouseAds::setBanner(std::optional<BannerPosition> banner) {
    // Stores the new position and compares the old one with it, so setting the same banner twice
    // sends one event.
    if (std::exchange(_banner, banner) != banner) {
        bannerChangedEvent.dispatch();
    }
}

std::string HouseAds::nextSaying() {
    // Both kinds of card share the count, so the fifth card starts over with the first saying.
    return SAYINGS[_cardCount++ % SAYINGS.size()];
}

} // namespace pelmora
