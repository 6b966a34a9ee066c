#pragma once

#include <functional>
#include <string>

namespace pelmora {

enum class BannerPosition { Top, Bottom };
enum class RewardResult { Granted, Declined, Unavailable };

/// The provider of interstitial, rewarded and banner ads.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void askWhetherConsentIsRequired(std::function<void(bool isRequired)> onAnswer) = 0;
    virtual void setPersonalizedAds(bool isOptedIn) = 0;

    [[nodiscard]] virtual bool isInterstitialReady(const std::string& placement) const = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    [[nodiscard]] virtual bool isRewardedAdReady() const = 0;
    virtual void showRewardedAd(std::function<void(RewardResult)> onResult) = 0;

    [[nodiscard]] virtual bool isBannerReady(const std::string& placement) const = 0;
    virtual void showBanner(BannerPosition position) = 0;
    virtual void hideBanner() = 0;
};

/// The height in pixels of the standard banner on a screen of this height and density (pixels per inch, 0 if unknown).
int standardBannerHeight(int screenHeight, double density);

} // namespace pelmora
