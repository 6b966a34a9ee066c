/*
 * Gives the game one set of static functions over the services, which live in a single current
 * `Services` object. `init` builds and starts that object, `shutdown` drops it, and calls that go
 * through `services()` belong between the two. Most functions only fetch the service in charge and
 * pass their arguments on, moving the handlers into it. A few reach static functions of a service
 * class instead. No state is kept here, so the answers are as current as the services themselves.
 */
#include "services/OVMobileUtils.h"

#include "base/Diagnostics.h"
#include "platform/native/Device.h"
#include "services/ads/BannerAd.h"
#include "services/ads/FullscreenAds.h"
#include "services/ads/RewardedAds.h"
#include "services/config/RemoteConfig.h"
#include "services/core/Services.h"
#include "services/downloads/FileCache.h"
#include "services/notifications/Notifications.h"
#include "services/privacy/Privacy.h"
#include "services/promotion/CrossPromotion.h"
#include "services/store/Sales.h"
#include "services/support/AttributionEvents.h"
#include "services/support/StoreLinks.h"
#include "services/support/SupportMail.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pelmora {

namespace {

// Logs the answer and hands it back unchanged, so that a return statement can be wrapped in it:
// the log then reads "isConsentGiven: true".
bool traced(std::string_view question, bool answer) {
    trace(fmt::format("{}: {}", question, answer));
    return answer;
}

} // namespace

void OVMobileUtils::init(Sprite* stage, ServicesConfig* config, UpdateHandler onUpdate, TokenHandler onPushToken,
                         PayloadHandler onPushSelected) {
    // Checked before anything else because the stage is dereferenced below. A call that fails here
    // leaves services that are already running untouched.
    if (stage == nullptr) {
        throw std::invalid_argument("OVMobileUtils.init: Stage can not be null!");
    }
    Services::Handlers handlers{std::move(onUpdate), std::move(onPushToken), std::move(onPushSelected)};
    // The new object is built completely before it replaces an earlier one. It becomes current
    // before `start` runs, so code that `start` reaches can already find it through
    // `Services::current()`.
    Services::current() = make<Services>(*stage, config, std::move(handlers));
    services().start();
}

void OVMobileUtils::shutdown() {
    // From here on `isStarted` gives false, until the next `init`.
    Services::current().reset();
}

bool OVMobileUtils::isStarted() {
    return Services::current() != nullptr;
}

// Gives a mutable reference and not a copy, so a change made through it reaches the configuration
// that the services hold.
ServicesConfig& OVMobileUtils::config() {
    return services().config();
}

int OVMobileUtils::WIDTH() {
    return services().screen().width;
}

int OVMobileUtils::HEIGHT() {
    return services().screen().height;
}

OVMobileUtils::Orientation OVMobileUtils::ORIENTATION() {
    // There are just two answers: whatever the screen does not call portrait counts as landscape.
    return services().screen().isPortrait() ? PORTRAIT : LANDSCAPE;
}

bool OVMobileUtils::TABLET() {
    return services().screen().isTablet();
}

int OVMobileUtils::BANNERAD_WIDTH() {
    return WIDTH();
}

int OVMobileUtils::BANNERAD_HEIGHT() {
    return services().screen().bannerHeight;
}

Rect OVMobileUtils::BANNERAD_TOP_RECT() {
    return services().screen().bannerRectAt(0);
}

Rect OVMobileUtils::BANNERAD_BOTTOM_RECT() {
    // The banner's top edge lies one banner height above the bottom of the screen: with 1920
    // pixels and a banner of 150 it is at 1770.
    return services().screen().bannerRectAt(HEIGHT() - BANNERAD_HEIGHT());
}

void OVMobileUtils::showAlert(const std::string& message, const std::string& title, const std::string& closeLabel,
                              const std::string& otherLabel, OptionHandler onClose) {
    // The title comes first in `Alert` but second in this function's parameters. The close label
    // is option 1 and the other label, if there is one, option 2; `onClose` depends on this order.
    // The remaining fields keep their defaults, so the back key may not pick an option and none
    // stands out.
    Alert alert{title, message, {closeLabel}};
    if (!otherLabel.empty()) {
        alert.options.push_back(otherLabel);
    }
    showNativeAlert(std::move(alert), std::move(onClose));
}

std::optional<std::string> OVMobileUtils::getDeviceID() {
    return deviceId();
}

std::optional<std::string> OVMobileUtils::getAdvertisingID() {
    return services().advertisingId();
}

std::optional<std::string> OVMobileUtils::getDeviceModel() {
    return deviceModel();
}

std::optional<std::string> OVMobileUtils::getDeviceOS() {
    return deviceOs();
}

bool OVMobileUtils::isJailbroken() {
    // Needs no null check, since every host provides `device`, unlike the optional services.
    return nativeServices().device->isJailbroken();
}

void OVMobileUtils::log(std::string_view message) {
    trace(message);
}

void OVMobileUtils::clearSavedData() {
    services().store().clearSavedData();
}

void OVMobileUtils::setRemoteConfig(const Value& remoteConfig) {
    services().remoteConfig().apply(remoteConfig);
}

Value OVMobileUtils::getGameData() {
    return services().remoteConfig().gameData();
}

bool OVMobileUtils::showHiddenIAPs() {
    return services().remoteConfig().showsHiddenProducts();
}

std::optional<SaleData> OVMobileUtils::getIAPSaleData() {
    return services().sales().runningSale();
}

std::optional<SaleData> OVMobileUtils::getPushSaleData() {
    return services().sales().runningPushSale();
}

std::optional<SaleData> OVMobileUtils::getIAPDealData() {
    return services().sales().runningDeal();
}

bool OVMobileUtils::tryToShowIAPSaleDialog() {
    return services().sales().tryToShowAlert();
}

bool OVMobileUtils::isPPAccepted() {
    return services().privacy().isAccepted();
}

void OVMobileUtils::showPPAccept(Callback onAccepted) {
    services().privacy().showAcceptance(std::move(onAccepted));
}

void OVMobileUtils::showPrivacySettings(ConsentHandler onConsent) {
    services().privacy().showSettings(std::move(onConsent));
}

void OVMobileUtils::showConsentDialog(ConsentHandler onConsent) {
    services().privacy().showConsent(std::move(onConsent));
}

bool OVMobileUtils::isConsentAsked() {
    // True after a refusal too, because it only asks whether there is an answer. `isConsentGiven`
    // tells which one.
    return traced("isConsentAsked", services().privacy().consent().has_value());
}

bool OVMobileUtils::isConsentGiven() {
    // False both for a refusal and for a question never answered; `isConsentAsked` tells these
    // apart.
    return traced("isConsentGiven", services().privacy().consent().value_or(false));
}

std::optional<bool> OVMobileUtils::shouldAskConsent() {
    // Has three states, logged as "true", "false" and "null". Callers must look at the value
    // inside: an optional that holds false still tests as true. Asking once and keeping the answer
    // makes sure that the logged and the returned one agree.
    const auto isNeeded = services().privacy().isConsentNeeded();
    trace("shouldAskConsent: " + (isNeeded ? fmt::to_string(*isNeeded) : "null"));
    return isNeeded;
}

void OVMobileUtils::registerForNotifications() {
    services().notifications().registerDevice();
}

bool OVMobileUtils::isRegisteredForNotifications() {
    return services().notifications().isRegistered();
}

std::optional<std::string> OVMobileUtils::getPushDeviceToken() {
    // Read from the saved data and not from the notification service. Gives nothing when the saved
    // value is not a text.
    return services().store().get(saved::DEVICE_TOKEN).asText();
}

void OVMobileUtils::scheduleNotifications() {
    services().notifications().scheduleSeries();
}

void OVMobileUtils::cancelAllNotifications() {
    services().notifications().cancelAll();
}

void OVMobileUtils::scheduleCustomNotification(Milliseconds date, const std::string& title, const std::string& message,
                                               const std::string& /*actionText*/, int id) {
    // The id moves to the front here. It and the date are both numbers, so the compiler may not
    // object if they are swapped.
    services().notifications().schedule(id, date, title, message);
}

void OVMobileUtils::cancelCustomNotification(int id) {
    // Takes the id that was given to `scheduleCustomNotification`.
    services().notifications().cancel(id);
}

void OVMobileUtils::showFullscreenAd(const std::string& location, AdHandler onAnswer, int /*timeoutSeconds*/) {
    services().fullscreenAds().show(location, std::move(onAnswer));
}

bool OVMobileUtils::isRewardedAdAvailable(bool defaultToRegular) {
    // Availability is judged with this flag, so `showRewardedAd` should get the same one;
    // otherwise the answer here may not apply to it.
    return services().rewardedAds().isAvailable(defaultToRegular);
}

void OVMobileUtils::showRewardedAd(Callback onComplete, Callback onIncomplete, Callback onFailed,
                                   bool defaultToRegular) {
    // The three callbacks have the same type, so only their order tells completion, incompletion
    // and failure apart.
    services().rewardedAds().show(std::move(onComplete), std::move(onIncomplete), std::move(onFailed),
                                  defaultToRegular);
}

void OVMobileUtils::showNativeBannerAd(const Rect& rect) {
    services().banner().show(rect);
}

void OVMobileUtils::hideNativeBannerAd() {
    services().banner().hide();
}

void OVMobileUtils::disableFSAds() {
    services().fullscreenAds().disable();
}

void OVMobileUtils::disableBannerAds() {
    services().banner().disable();
}

std::shared_ptr<Picture> OVMobileUtils::getPromoImage() {
    // Asks the promotion service to pick, while `getPromoInterstitial`, `promoGame`,
    // `showPromoGame` and `openPromoGame` refer to what is picked. This call therefore belongs
    // before them.
    return services().promotion().pickIcon();
}

std::shared_ptr<Picture> OVMobileUtils::getPromoInterstitial() {
    return services().promotion().pickedInterstitial();
}

std::string OVMobileUtils::promoGame() {
    return services().promotion().pickedKey();
}

void OVMobileUtils::showPromoGame() {
    services().promotion().showPicked();
}

bool OVMobileUtils::showPromoInterstitial(bool sameAsPromoImage) {
    return services().promotion().showInterstitial(sameAsPromoImage);
}

void OVMobileUtils::openPromoGame() {
    services().promotion().openPicked();
}

void OVMobileUtils::showAppInStore(const std::string& appId) {
    services().promotion().showAppInStore(appId);
}

void OVMobileUtils::cacheURL(const std::string& url, const std::string& filename, int refreshDays) {
    services().fileCache().cacheUrl(url, filename, refreshDays);
}

std::optional<std::string> OVMobileUtils::getCachedFile(const std::string& filename) {
    // The file name is the only link to `cacheURL`, so both must be given the same one.
    return FileCache::read(filename);
}

bool OVMobileUtils::updatedLevelsAvailable() {
    return services().fileCache().hasNewLevels();
}

std::shared_ptr<const pugi::xml_document> OVMobileUtils::getLevelsXML() {
    // The document is shared and const: a caller may keep it as long as needed but cannot alter
    // it.
    return services().fileCache().takeLevels();
}

void OVMobileUtils::registerLevelAchieved(int level) {
    services().attribution().registerLevelAchieved(level);
}

void OVMobileUtils::registerAttributionEvent(const std::string& event, const Value& parameters) {
    services().attribution().registerEvent(event, parameters);
}

void OVMobileUtils::registerTutorialComplete() {
    services().attribution().registerTutorialComplete();
}

void OVMobileUtils::registerPlayerID(const std::string& playerId) {
    services().attribution().registerPlayerId(playerId);
}

void OVMobileUtils::openStoreForUpdate() {
    services().storeLinks().openStoreForUpdate();
}

void OVMobileUtils::openStoreForRating() {
    // A static function, so unlike `openStoreForUpdate` this does not fetch the `storeLinks`
    // service first.
    StoreLinks::openStoreForRating();
}

void OVMobileUtils::openPrivacyPolicy(const std::string& language) {
    Privacy::openPolicyPage(language);
}

void OVMobileUtils::openTerms(const std::string& language) {
    Privacy::openTermsPage(language);
}

bool OVMobileUtils::tryToShowRatingDialog() {
    return services().storeLinks().tryToShowRatingDialog();
}

void OVMobileUtils::showWebView(const std::string& url, std::optional<Rect> viewport, Callback onClose) {
    // A missing viewport is passed on as such, which leaves the choice of a default to
    // `storeLinks`.
    services().storeLinks().showWebView(url, viewport, std::move(onClose));
}

void OVMobileUtils::sendSupportEmail(const EmailData& data) {
    SupportMail::chooseProblemAndSend(data);
}

void OVMobileUtils::sendSupportEmailSimple(const EmailData& data, const std::string& title, const std::string& reason,
                                           const std::string& description, const std::string& deleteText) {
    // The mail is a temporary that is gone when this statement ends, so `sendAsLink` must not
    // leave anything behind that refers to it.
    SupportMail{data, title, reason, description, deleteText}.sendAsLink();
}

void OVMobileUtils::sendSupportEmailNew(const EmailData& data, const std::string& title, const std::string& reason,
                                        const std::string& description, const std::string& deleteText,
                                        const Callback& /*onNoHaveMail*/, Callback onMailSent, Callback onMailCancelled,
                                        Callback onMailFailed) {
    // Four texts follow each other here, so only their order keeps title, reason, description and
    // delete text apart. The object dies when this method returns, possibly before a callback
    // runs; whatever `send` needs later it must copy or take over.
    const SupportMail mail{data, title, reason, description, deleteText};
    mail.send(std::move(onMailSent), std::move(onMailCancelled), std::move(onMailFailed));
}

} // namespace pelmora
