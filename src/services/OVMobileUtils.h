#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "platform/Value.h"
#include "services/SaleData.h"
#include "services/ServicesConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace pelmora {

class Picture;
class Sprite;

/// The game's door to the device, the ads and the remote configuration. Each concern has a class of its own behind it.
/// Nothing but `isStarted` and `shutdown` may be called before `init`.
class OVMobileUtils {
public:
    using UpdateHandler = std::function<void(int version, bool isForced)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using PayloadHandler = std::function<void(const Value& payload)>;
    using OptionHandler = std::function<void(int option)>; ///< Options are numbered from 1.
    using ConsentHandler = std::function<void(bool isPersonalized)>;
    using AdHandler = std::function<void(bool wasShown)>;

    /// Named lines for the footer of a support mail, in order.
    using EmailData = std::vector<std::pair<std::string, std::string>>;

    enum class Orientation { Portrait, Landscape };

    static constexpr Orientation PORTRAIT = Orientation::Portrait;
    static constexpr Orientation LANDSCAPE = Orientation::Landscape;

    static constexpr const char* ADLOCATION_DEFAULT = "default";
    static constexpr const char* ADLOCATION_INTERLEVEL = "interlevel";
    static constexpr const char* ADLOCATION_GAMEOVER = "gameover";
    static constexpr const char* ADLOCATION_DAILYBONUS = "dailybonus";

    static constexpr int NOT_CUSTOM = 100;
    static constexpr int NOT_INVITATION = 900;

    OVMobileUtils() = delete;

    /// `stage` is the layer above the game, in surface pixels. `config` must last until `shutdown()`.
    static void init(Sprite* stage, ServicesConfig* config = nullptr, UpdateHandler onUpdate = {},
                     TokenHandler onPushToken = {}, PayloadHandler onPushSelected = {});

    /// Frees everything, so that another game can start in this process. Harmless when nothing was started.
    static void shutdown();
    static bool isStarted();
    static ServicesConfig& config();

    // The screen, in surface pixels.
    static int WIDTH();
    static int HEIGHT();
    static Orientation ORIENTATION();
    static bool TABLET();
    static int BANNERAD_WIDTH();
    static int BANNERAD_HEIGHT();
    static Rect BANNERAD_TOP_RECT();
    static Rect BANNERAD_BOTTOM_RECT();

    // What only other phones than ours have.
    static constexpr bool RETINA = false;
    static constexpr bool RETINA_X3 = false;
    static constexpr bool IPHONEX = false;
    static constexpr std::optional<Rect> IPHONEX_SAFERECT_PORTRAIT{};
    static constexpr std::optional<Rect> IPHONEX_SAFERECT_LANDSCAPE{};
    static constexpr std::optional<Rect> IPADPRO_SAFERECT_PORTRAIT{};
    static constexpr std::optional<Rect> IPADPRO_SAFERECT_LANDSCAPE{};
    static bool gameCenterEnabled() { return false; }
    static void submitGCScore(int /*score*/, int /*gameMode*/ = 0, bool /*logIn*/ = false) {}
    static void showGCLeaderboard(int /*gameMode*/ = 0) {}
    static void reportAchievement(const std::string& /*id*/, double /*completion*/ = 100) {}
    static void showGCAchievements() {}
    static void setBannerTappedCallback(const Callback& /*onTapped*/) {}
    static void initPromotion(const Callback& /*onPromotion*/) {}

    // The device.
    static void showAlert(const std::string& message, const std::string& title, const std::string& closeLabel = "OK",
                          const std::string& otherLabel = "", OptionHandler onClose = {});
    static std::optional<std::string> getDeviceID();
    static std::optional<std::string> getAdvertisingID();
    static std::optional<std::string> getDeviceModel();
    static std::optional<std::string> getDeviceOS();
    static bool isJailbroken();
    static void log(std::string_view message);

    /// No check is made: a request that cannot get through fails on its own.
    static bool hasInternetConnection() { return true; }

    /// The developer's reset of the services' own store.
    static void clearSavedData();

    // The remote configuration. Anything but a record says that none could be had.
    static void setRemoteConfig(const Value& remoteConfig);
    static Value getGameData();
    static bool showHiddenIAPs();

    // Sales.
    static std::optional<SaleData> getIAPSaleData();
    static std::optional<SaleData> getPushSaleData();
    static std::optional<SaleData> getIAPDealData();
    static bool tryToShowIAPSaleDialog();

    // Privacy. A consent handler hears only of an answer that is new or changed.
    static bool isPPAccepted();
    static void showPPAccept(Callback onAccepted = {});
    static void showPrivacySettings(ConsentHandler onConsent = {});
    static void showConsentDialog(ConsentHandler onConsent = {});
    static bool isConsentAsked();
    static bool isConsentGiven();
    static std::optional<bool> shouldAskConsent();

    // Notifications.
    static void registerForNotifications();
    static bool isRegisteredForNotifications();
    static std::optional<std::string> getPushDeviceToken();
    static void scheduleNotifications();
    static void cancelAllNotifications();
    static void scheduleCustomNotification(Milliseconds date, const std::string& title, const std::string& message,
                                           const std::string& actionText = "", int id = NOT_CUSTOM);
    static void cancelCustomNotification(int id = NOT_CUSTOM);

    // Ads. A fullscreen request is answered exactly once: at once, or, while the first remote configuration is awaited,
    // when that has come. The ad network tells at once what it has ready, so the time-out never runs.
    static void showFullscreenAd(const std::string& location = ADLOCATION_DEFAULT, AdHandler onAnswer = {},
                                 int timeoutSeconds = 10);
    static bool isRewardedAdAvailable(bool defaultToRegular = false);
    static void showRewardedAd(Callback onComplete, Callback onIncomplete, Callback onFailed,
                               bool defaultToRegular = false);
    static void showNativeBannerAd(const Rect& rect);
    static void hideNativeBannerAd();
    static void disableFSAds();
    static void disableBannerAds();

    // Promotion of the maker's other games. `getPromoImage` picks the game that the others speak of.
    static std::shared_ptr<Picture> getPromoImage();
    static std::shared_ptr<Picture> getPromoInterstitial();
    static std::string promoGame();
    static void showPromoGame();
    static bool showPromoInterstitial(bool sameAsPromoImage = false);
    static void openPromoGame();
    static void showAppInStore(const std::string& appId);

    // Downloads.
    static void cacheURL(const std::string& url, const std::string& filename, int refreshDays = 1);
    static std::optional<std::string> getCachedFile(const std::string& filename);
    static bool updatedLevelsAvailable();

    /// The downloaded levels, or null when there are none. Clears `updatedLevelsAvailable`.
    static std::shared_ptr<const pugi::xml_document> getLevelsXML();

    // Attribution.
    static void registerLevelAchieved(int level);
    static void registerAttributionEvent(const std::string& event, const Value& parameters = {});
    static void registerTutorialComplete();
    static void registerPlayerID(const std::string& playerId);

    // Links and support. An empty language means the device's.
    static void openStoreForUpdate();
    static void openStoreForRating();
    static void openPrivacyPolicy(const std::string& language = "");
    static void openTerms(const std::string& language = "");
    static bool tryToShowRatingDialog();
    static void showWebView(const std::string& url, std::optional<Rect> viewport = {}, Callback onClose = {});
    static void sendSupportEmail(const EmailData& data);
    static void sendSupportEmailSimple(const EmailData& data, const std::string& title, const std::string& reason,
                                       const std::string& description, const std::string& deleteText);

    /// `onNoHaveMail` is never called: a device without a composer gets a mail link.
    static void sendSupportEmailNew(const EmailData& data, const std::string& title, const std::string& reason,
                                    const std::string& description, const std::string& deleteText,
                                    const Callback& onNoHaveMail = {}, Callback onMailSent = {},
                                    Callback onMailCancelled = {}, Callback onMailFailed = {});
};

} // namespace pelmora
