/*
 * Turns the results of purchases, social login, mail and privacy questions into changes of the
 * player's data and dialogs on the screen. The dialogs opened here go through `withScreen()`,
 * which acts at once or queues the action until there is a screen. The constructor makes the
 * object reachable through `instance()`, and `build()` makes the helpers that privacy and error
 * calls are passed on to.
 */
#include "game/app/Application.h"

#include "base/Text.h"
#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/app/BonusesBank.h"
#include "game/app/GameBlocker.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/app/lifecycle/ErrorReporter.h"
#include "game/app/rewards/SuccessPurchaseResolver.h"
#include "game/app/startup/PrivacyFlow.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/GameEconomy.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/gifts/BatchDialog.h"
#include "game/screens/Screen.h"
#include "game/screens/ScreenManager.h"
#include "game/ui/Language.h"
#include "game/ui/dialogs/OkButtonDialog.h"
#include "services/OVMobileUtils.h"
#include "services/OVPurchases.h"

namespace pelmora {

namespace {

// Set by the constructor and cleared by the destructor, so null means that no game runs.
Application* running = nullptr;

void announceBonus(Screen& screen, const char* kind, EconomyItemType item, int count) {
    // A kind with nothing to give is skipped: counts of 2, 0 and 1 open two dialogs and log two
    // gains.
    if (count > 0) {
        screen.openDialog<BatchDialog>(kind, count);
        GameEconomy::logGot(item, count, Locations::getLocation());
    }
}

} // namespace

Application::Application() {
    running = this;
}

Application::~Application() {
    running = nullptr;
}

void Application::build() {
    _errorReporter = make<ErrorReporter>();
    _privacy = make<PrivacyFlow>();
}

Application& Application::instance() {
    if (running == nullptr) {
        throw std::logic_error("no game is running");
    }
    return *running;
}

std::string Application::getDevicePlatform() {
    if (Main::isIOS) {
        return "iOS";
    }
    return Main::isAndroid ? "Android" : "otherOS";
}

std::optional<std::string> Application::getDeviceId() {
    return OVMobileUtils::getDeviceID();
}

void Application::changeScreen(const std::shared_ptr<Screen>& screen, bool withGate) {
    screenManager->changeScreen(screen, withGate);
}

Screen* Application::currentScreen() const {
    // The manager itself is null until the levels are decoded, so it has to be tested before its
    // screen.
    return screenManager ? screenManager->currentScreen.get() : nullptr;
}

void Application::withScreen(std::function<void(Screen&)> action) {
    if (Screen* screen = currentScreen()) {
        action(*screen);
    } else {
        // The action outlives this call, so it must own what it uses and not refer to the caller's
        // locals.
        _waitingForScreen.push_back(std::move(action));
    }
}

bool Application::isNotFirstLaunch() const {
    // Completing a level ends the first launch early, even within the same run.
    return !_isFirstLaunch || data->maxDoneLevel >= 1;
}

void Application::disableAds() {
    data->wasAnyPurchase = true;
    Main::CONFIG().paid = true;
    // From here on `bottomAdHeight()` gives 0 and `showBottomBanner()` asks for nothing.
    isBottomAds = false;
    OVPurchases::setPayingUser();
    OVMobileUtils::disableBannerAds();
    OVMobileUtils::disableFSAds();
}

int Application::bottomAdHeight() const {
    // Dividing by the stage scale converts the height: 100 at a scale of 2 takes up 50 stage
    // units.
    return isBottomAds ? toInt(Main::adHeight() / Main::scaleY) : 0;
}

void Application::showBottomBanner() const {
    if (isBottomAds) {
        OVMobileUtils::showNativeBannerAd(OVMobileUtils::BANNERAD_BOTTOM_RECT());
    }
}

void Application::itemPurchased(const std::string& productId) {
    gameBlocker->destroyBlock();
    // The transaction is read now and carried along, because the action may run much later, when
    // another purchase may have been delivered.
    display().whenInForeground(weakly(this, [productId, transactionId = OVPurchases::deliveredTransaction()] {
        // A sale product is credited as its regular one: "gems_sale" becomes "gems".
        SuccessPurchaseResolver::itemPurchased(replaceAll(productId, "_sale", ""), transactionId);
    }));
}

void Application::itemPurchaseFailed(const std::string& productId) {
    gameBlocker->destroyBlock();
    // Without a product id the block is still lifted, but no message appears.
    if (!productId.empty()) {
        showMessage(Language::purchase_failed, Language::purchase_failed_desc1);
    }
}

void Application::itemPurchaseCancelled(const std::string& productId) {
    gameBlocker->destroyBlock();
    if (!productId.empty()) {
        showMessage(Language::purchase_failed, Language::purchase_failed_desc2);
    }
}

void Application::itemPurchasesAdsRemoved() {
    gameBlocker->destroyBlock();
    showMessage(Language::TITLE_CONGRATS, Language::ads_removed);
}

void Application::rewardUserWithBonus(int extraB1, int extraB2, int extraB3) {
    // The counts are captured by value, since the action may run after this method has returned.
    withScreen([=](Screen& screen) {
        announceBonus(screen, "BOMBS", EconomyItemType::BOMB_SIMPLE, extraB1);
        announceBonus(screen, "CROSS_BOMBS", EconomyItemType::BOMB_CROSS, extraB2);
        announceBonus(screen, "COLOR_BOMBS", EconomyItemType::BOMB_COLOR, extraB3);
    });
}

void Application::rewardUserForFacebook() {
    constexpr int COUNT = GamePlayConfig::FB_BONUS_COUNT;
    CloudManager::logFbConnect(fbLocation);
    data->wasFBConnected = true;
    bonusesBank->addDiamonds(COUNT);
    cloudManager->syncDiamonds();
    GameEconomy::logGot(EconomyItemType::DIAMONDS, COUNT, Locations::getFBConnectLocation(fbLocation));
    data->write();
    // The unary plus makes a temporary copy of the value. Passing `COUNT` itself by reference
    // would require the lambda to capture it.
    withScreen([](Screen& screen) { screen.openDialog<BatchDialog>(GamePlayConfig::FB_BONUS_TYPE, +COUNT); });
}

void Application::showMessage(const char* titleKey, const char* textKey) {
    // Only the pointers are captured, so the keys must outlive the wait; string constants do. The
    // texts are looked up when the dialog opens, in the language of that moment.
    withScreen([=](Screen& screen) { screen.openDialog<OkButtonDialog>(getText(titleKey), getText(textKey)); });
}

void Application::onShowSuccessLogOutDialog() {
    showMessage(Language::TITLE_Facebook, Language::TXT_Logout);
}

void Application::onFBConnectFailed() {
    showMessage(Language::TITLE_Warning, Language::CON_FB_DESC_2);
}

void Application::onFBConSuccess() {
    // Unlike the other messages this one is not queued: with no screen, or one that is not ready,
    // it is dropped.
    if (const Screen* screen = currentScreen(); screen != nullptr && screen->isScreenReady()) {
        showMessage(Language::TITLE_Facebook, Language::TXT_SuccConnect);
    }
}

void Application::onMailFailed() {
    showMessage(Language::contact_support_cancel_title, Language::con_supp_mail_faild);
}

void Application::onContactCancel() {
    showMessage(Language::contact_support_cancel_title, Language::contact_support_cancel);
}

void Application::onMailSendSucc() {
    // Android's mail composer confirms for itself.
    if (!Main::isAndroid) {
        showMessage(Language::TITLE_CONGRATS, Language::contact_support_success);
    }
}

void Application::onNoHaveMail() {
    showMessage(Language::contact_support_cancel_title, Language::contact_support_faild);
}

void Application::showPPAccept() {
    _privacy->showPPAccept();
}

void Application::GDPR_check() {
    _privacy->checkRegion();
}

void Application::afterPersonalAdsConsentShown(bool isAnswerPositive) {
    PrivacyFlow::sendConsent(isAnswerPositive);
}

void Application::showErrorSavingDecisionDialog() {
    _errorReporter->askOnce();
}

// Needs the reporter made in `build()`, so it cannot be used from the constructor.
void Application::handleError(const ErrorRecord& error) {
    _errorReporter->report(error);
}

std::string Application::getErrorDescription() const {
    return ErrorReporter::describeSituation();
}

} // namespace pelmora
