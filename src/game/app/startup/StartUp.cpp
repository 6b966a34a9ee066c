// The application's way from nothing to the main menu, and back to nothing. Each step starts the next.

#include "base/Diagnostics.h"
#include "display/AssetManager.h"
#include "display/Display.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextUtil.h"
#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/AppLooper.h"
#include "game/app/Application.h"
#include "game/app/BonusesBank.h"
#include "game/app/GameBlocker.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/app/lifecycle/AppLifecycle.h"
#include "game/app/lifecycle/ErrorReporter.h"
#include "game/app/sound/AudioConfig.h"
#include "game/app/startup/CommonLoad.h"
#include "game/app/startup/Game.h"
#include "game/app/startup/PrivacyFlow.h"
#include "game/app/startup/ResourceManager.h"
#include "game/board/GameLocation.h"
#include "game/chest/SpecialEventsManager.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbProfilePicture.h"
#include "game/cloud/ImageLoader.h"
#include "game/cloud/ParseDB.h"
#include "game/devtools/LockalLevelsManager.h"
#include "game/devtools/cheats/Cheats.h"
#include "game/devtools/server/DataBaseManager.h"
#include "game/screens/Gate.h"
#include "game/screens/MainMenu.h"
#include "game/screens/ScreenManager.h"
#include "game/ui/Language.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "services/OVMobileUtils.h"
#include "services/OVPurchases.h"

namespace pelmora {

namespace {

/// The first text speaks of the daily bonus, and three others take turns after it.
void rescheduleNotifications() {
    constexpr std::array LATER_KEYS{Language::LOCAL_NOTIF_2, Language::LOCAL_NOTIF_3, Language::LOCAL_NOTIF_4};
    NotificationsConfig& notifications = Main::CONFIG().notifications.value();
    notifications.title = getText(Language::LOCAL_NOTIF_TITLE);
    notifications.texts = {getText(Language::LOCAL_NOTIF_1)};
    // The first day already has its text, so one fewer is added. With five days the later four get
    // the second, third, fourth and again the second text. Writing `i + 1` keeps an empty list
    // from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < notifications.days.size(); ++i) {
        notifications.texts.push_back(getText(LATER_KEYS[i % LATER_KEYS.size()]));
    }
    OVMobileUtils::scheduleNotifications();
}

} // namespace

// Runs the first part of the start in one go and ends by setting off the decoding of the levels,
// after which `onLevelsXmlDecoded` takes over. The save is opened early because later steps read
// it, such as the purchase flag below.
void Application::initialize(std::shared_ptr<Game> root) {
    _lifecycle = make<AppLifecycle>();
    appRoot = std::move(root);
    initializeSaveAndSound();
    initializeCloud();

    gameBlocker = make<GameBlocker>();
    // Ads are switched off here, ahead of the call for the banner in `onLevelsXmlDecoded`.
    if (data->wasAnyPurchase) {
        disableAds();
    }
    looper = make<AppLooper>();
    layers = std::make_shared<AppLayers>(*appRoot);
    dataBaseManager = make<DataBaseManager>();
    levelLoadManager = make<LockalLevelsManager>();
    if (Main::instance().options().hasDeveloperOverlay) {
        cheats = make<Cheats>();
    }

    // The common pictures decode while the levels do, behind the start-up picture.
    picturePrefetch = std::make_shared<PicturePrefetch>();
    // This is the very list that `CommonLoad` loads later, and `PackLoader::load` gives this
    // prefetch object to its asset manager.
    picturePrefetch->start(CommonLoad::files());

    gamePlayConfig = make<GamePlayConfig>();
    // The listener is added before `init`, so the event cannot be missed however soon it comes.
    gamePlayConfig->onLevelsXmlDecodedEvent.addListener(this, &Application::onLevelsXmlDecoded);
    gamePlayConfig->init();
}

void Application::initializeSaveAndSound() {
    snd = make<SoundManager>();
    mus = make<MusicManager>();
    data = make<AppData>();
    bonusesBank = make<BonusesBank>();
    // Read before `initialize` runs on the save. `onCommonLoaded` uses it later to choose the
    // language.
    _isFirstLaunch = !data->wasPlay();
    data->initialize();
    AlternativeDroidAudioIntruder::initialise(AudioConfig());
    snd->setMuted(data->sndMuted());
    mus->setMuted(data->musMuted());
}

void Application::initializeCloud() {
    imageLoaderForFriends = make<ImageLoader>();
    imageLoaderForMe = make<ImageLoader>();
    fbProfilePicture = make<FbProfilePicture>();
    if (!parseDB) { // A failed first flush has already needed it.
        parseDB = make<ParseDB>();
    }
    cloudManager = make<CloudManager>();
    appleSignIn = make<AppleSignInManager>();

    eventsManager = make<SpecialEventsManager>();
    eventsManager->init();
    // Taken after `init`, as a shortcut to the manager that the events manager holds.
    chestEventManager = eventsManager->ChestEvent;
    eventsManager->refreshData();

    // Without the acceptance the social objects are left out here, and `PrivacyFlow::onAcceptedPP`
    // creates them later.
    if (OVMobileUtils::isPPAccepted()) {
        PrivacyFlow::createSocialLogin();
    }
}

// Wires up the rest of the start. The loaded common assets lead to `onCommonLoaded`, which opens
// the main menu; a screen change leads to `onScreenChange`, which asks for the pack; and the
// loaded pack leads to `onPackLoaded`, which lets the screen manager go on.
void Application::onLevelsXmlDecoded() {
    commonLoad = make<CommonLoad>();
    commonLoad->loadedEvent.addListener(this, &Application::onCommonLoaded);
    resourceManager = make<ResourceManager>();
    resourceManager->loadedEvent.addListener(this, &Application::onPackLoaded);
    screenManager = make<ScreenManager>();
    screenManager->onChangeEvent.addListener(this, &Application::onScreenChange);
    display().setSkipUnchangedFrames(true);
    looper->init();
    showBottomBanner();
    if (OVMobileUtils::isPPAccepted()) {
        _privacy->startCloud();
    }
}

void Application::onCommonLoaded() {
    // If the storage knows no program date, the present time stands in for it.
    buildDate = platform().storage->programDate().value_or(platform().time->now());
    // The device's language is taken on a first launch, and once for a save that lacks the flag.
    // After that the saved language stays.
    if (_isFirstLaunch || !data->languageUpdated) {
        data->currLanguage = Language::getDeviceLanguage();
        data->languageUpdated = true;
        data->write();
    }
    // The language has to be set before the notifications are rescheduled, because their texts are
    // read through `getText`.
    Language::initLanguage(data->currLanguage, commonLoad->localization());
    _errorReporter->onTextsLoaded();
    rescheduleNotifications();
    ErrorReporter::reportPreviousCrash();
    OVPurchases::initIAPStore(weakly(this, &Application::itemPurchased), weakly(this, &Application::itemPurchaseFailed),
                              weakly(this, &Application::itemPurchaseCancelled));
    if (cheats) {
        cheats->onCommonLoaded();
    }
    changeScreen<MainMenu>();
}

void Application::onScreenChange(ScreenManager* /*manager*/, const std::shared_ptr<Screen>& screen) {
    if (commonLoad) {
        // Only the first screen change finds the loader. It takes the start-up picture away and
        // lets go of the loader, while the application's fields keep the shared assets.
        std::exchange(commonLoad, nullptr)->remove();
    }
    resourceManager->loadResource(*screen);
}

void Application::onPackLoaded() {
    screenManager->onResourceLoaded();
    if (gate) {
        gate->destroyEvent.addListener(this, &Application::onGateEnd);
    }
    // The list is emptied before the loop starts, so an action that is added while these run goes
    // into the new list and does not disturb the iteration.
    for (auto& action : std::exchange(_waitingForScreen, {})) {
        guarded([&] { withScreen(std::move(action)); });
    }
}

void Application::onGateEnd() {
    // Set before the question is asked. From now on a late answer about the region may open the
    // consent dialog by itself.
    _wasGameLoadedToResponsiveState = true;
    _privacy->askWhatIsOpen();
}

// May run at any stage of the start, hence the check for a screen manager, which exists only once
// the levels are decoded. Waiting actions are dropped first, so none is left for a screen that is
// about to go.
void Application::shutDown() {
    _lifecycle = nullptr;
    _waitingForScreen.clear();
    if (screenManager) {
        guarded([this] { screenManager->destroy(); });
    }
    guarded(&GameLocation::destroyInstance);
    View::freeViewObject(cheats);
    View::freeImageObject(appRoot);

    // The display is the host's: nothing of this game may stay behind on it.
    globalClock().purge();
    independentClock().purge();
    // Replaces the font that `CommonLoad` registered under this name, so the display no longer
    // holds it.
    display().registerFont(std::string(TextGetter::mainType), nullptr);
    // Undoes the setting made in `onLevelsXmlDecoded`.
    display().setSkipUnchangedFrames(false);
}

} // namespace pelmora
