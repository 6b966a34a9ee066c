/*
 * Plays the part of an ad network inside the game, with switches to act out its failures.
 * Interstitials and rewarded ads open on the Sheets, while the banner is just a position kept
 * here, which a listener to bannerChangedEvent can read and draw. The Sheets must outlive this
 * object.
 */
#pragma once

#include "base/EventSender.h"
#include "platform/native/AdNetwork.h"
#include "standins/StandIn.h"

#include <optional>

namespace pelmora {

class Sheets;

/// Quiet cards of the game's own in place of an ad network's ads. Each can be closed at once.
class HouseAds : public StandIn, public AdNetwork {
public:
    // With all of these off, each ad is ready and no consent is required. They are read at each
    // call, so they can be switched while the game runs.
    struct Faults {
        bool hasNoInterstitial = false;
        bool hasNoRewardedAd = false;
        bool hasNoBanner = false;
        bool losesRewardedAd = false; ///< Said to be ready, and then unavailable.
        bool requiresConsent = false;
    };

    explicit HouseAds(Sheets& sheets) : _sheets(sheets) {}

    Faults faults;
    EventSender<HouseAds> bannerChangedEvent{this};

    /// Nothing while it is hidden.
    [[nodiscard]] std::optional<BannerPosition> banner() const { return _banner; }
    [[nodiscard]] bool isPersonalized() const { return _isPersonalized; }

    void askWhetherConsentIsRequired(std::function<void(bool)> onAnswer) override;
    void setPersonalizedAds(bool isOptedIn) override { _isPersonalized = isOptedIn; }

    // showInterstitial() does not look at this fault, so the caller has to ask here first.
    [[nodiscard]] bool isInterstitialReady(const std::string&) const override { return !faults.hasNoInterstitial; }
    void showInterstitial(const std::string& placement) override;

    [[nodiscard]] bool isRewardedAdReady() const override { return !faults.hasNoRewardedAd; }
    void showRewardedAd(std::function<void(RewardResult)> onResult) override;

    [[nodiscard]] bool isBannerReady(const std::string&) const override { return !faults.hasNoBanner; }
    // Shares setBanner() with hideBanner(), so showing, moving and hiding all announce a change in
    // the same way.
    void showBanner(BannerPosition position) override { setBanner(position); }
    void hideBanner() override { setBanner(std::nullopt); }

private:
    void setBanner(std::optional<BannerPosition> banner);
    std::string nextSaying();

    Sheets& _sheets;
    std::optional<BannerPosition> _banner;
    bool _isPersonalized = false;
    // Counts the cards opened so far and picks the next saying.
    std::size_t _cardCount = 0;
};

} // namespace pelmora
