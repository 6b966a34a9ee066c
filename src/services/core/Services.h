#pragma once

#include "base/Object.h"
#include "services/OVMobileUtils.h"
#include "services/core/DeviceFacts.h"
#include "services/core/ServicesStore.h"

namespace pelmora {

class AttributionEvents;
class BannerAd;
class CrossPromotion;
class FileCache;
class FullscreenAds;
class InAppStore;
class Notifications;
class Privacy;
class RemoteConfig;
class RewardedAds;
class Sales;
class StoreLinks;
struct AdPolicy;

/// Owns the services of one run, starts them in order and tells them when the game is left and entered.
class Services : public Object {
public:
    struct Handlers {
        OVMobileUtils::UpdateHandler onUpdate;
        OVMobileUtils::TokenHandler onPushToken;
        OVMobileUtils::PayloadHandler onPushSelected;
    };

    Services(Sprite& stage, ServicesConfig* config, Handlers handlers);

    /// The services of this run, while there are any.
    static std::shared_ptr<Services>& current();

    /// Brings the device's services up. From here on handlers may be called, so `current()` is set before.
    void start();

    [[nodiscard]] ServicesConfig& config() { return _config; }
    [[nodiscard]] const ScreenFacts& screen() const { return _screen; }
    [[nodiscard]] const std::optional<std::string>& advertisingId() const { return _advertisingId; }

    /// The address below which the levels file and the promotion pictures lie.
    [[nodiscard]] const std::string& staticsUrl() const { return _staticsUrl; }

    [[nodiscard]] ServicesStore& store() { return _store; }
    [[nodiscard]] AdPolicy& adPolicy() { return *_adPolicy; }
    [[nodiscard]] AttributionEvents& attribution() { return *_attribution; }
    [[nodiscard]] BannerAd& banner() { return *_banner; }
    [[nodiscard]] CrossPromotion& promotion() { return *_promotion; }
    [[nodiscard]] FileCache& fileCache() { return *_fileCache; }
    [[nodiscard]] FullscreenAds& fullscreenAds() { return *_fullscreenAds; }
    [[nodiscard]] InAppStore& inAppStore() { return *_inAppStore; }
    [[nodiscard]] Notifications& notifications() { return *_notifications; }
    [[nodiscard]] Privacy& privacy() { return *_privacy; }
    [[nodiscard]] RemoteConfig& remoteConfig() { return *_remoteConfig; }
    [[nodiscard]] RewardedAds& rewardedAds() { return *_rewardedAds; }
    [[nodiscard]] Sales& sales() { return *_sales; }
    [[nodiscard]] StoreLinks& storeLinks() { return *_storeLinks; }

private:
    void setUpNativeServices();
    void onActivate();
    void onDeactivate();

    const ScreenFacts _screen;
    ServicesConfig _defaultConfig;
    ServicesConfig& _config;
    const std::string _staticsUrl;
    ServicesStore _store;

    // Each may refer to those above it.
    std::shared_ptr<AdPolicy> _adPolicy;
    std::shared_ptr<Privacy> _privacy;
    std::shared_ptr<AttributionEvents> _attribution;
    std::shared_ptr<Notifications> _notifications;
    std::shared_ptr<StoreLinks> _storeLinks;
    std::shared_ptr<FileCache> _fileCache;
    std::shared_ptr<InAppStore> _inAppStore;
    std::shared_ptr<Sales> _sales;
    std::shared_ptr<BannerAd> _banner;
    std::shared_ptr<CrossPromotion> _promotion;
    std::shared_ptr<FullscreenAds> _fullscreenAds;
    std::shared_ptr<RewardedAds> _rewardedAds;
    std::shared_ptr<RemoteConfig> _remoteConfig;

    std::optional<std::string> _advertisingId;
    bool _isPushOff = false;
    Milliseconds _lastDeactivate = 0;
};

/// The running services. Throws before `OVMobileUtils::init`.
Services& services();

} // namespace pelmora
