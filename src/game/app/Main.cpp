/*
 * Starts the whole game and takes it down again. The constructor claims the single running slot
 * and derives the services' configuration from the platform settings. Then build makes the
 * application, starts the services, measures the screen, shows the start-up picture, asks for the
 * remote configuration and launches Game on the stage. The screen facts and remote values are
 * statics, so the destructor has to put them back. Uncaught errors go to Application, while fail
 * keeps a message and asks the host to exit.
 */
#include "game/app/Main.h"

#include "base/Diagnostics.h"
#include "display/Display.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "framework/device/DeviceAdapt.h"
#include "game/app/Application.h"
#include "game/app/Config.h"
#include "game/app/Log.h"
#include "game/app/lifecycle/ErrorReporter.h"
#include "game/app/lifecycle/GetDextrelApp.h"
#include "game/app/startup/ExternalConfigPraser.h"
#include "game/app/startup/Game.h"
#include "game/cloud/Parse.h"
#include "game/dialogs/shop/BoosterData.h"
#include "game/dialogs/shop/DiamondItemData.h"
#include "game/dialogs/shop/PushSalesDiamondItemData.h"
#include "game/ui/Language.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "services/OVMobileUtils.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr int DESIGN_WIDTH = 384;
constexpr int WIDEST_SCREEN_OF_SMALL_SET = 1136;
constexpr int MAX_CONFIG_REQUESTS = 3;
constexpr double IPHONE_PROPORTION = 0.7;

Main* running = nullptr;

/// In English, until the texts are loaded.
NotificationsConfig startNotifications() {
    NotificationsConfig notifications{.autoregister = true,
                                      .title = "We miss you!",
                                      .days = {1, 2, 4, 7, 10, 14, 18, 23, 28, 33},
                                      .texts = {"Play now to receive your daily bonus!"}};
    // There should be a text for each day. One text grows by three a pass, 1, 4, 7, 10, which
    // meets the ten days exactly; another number of days could leave a surplus of up to two.
    while (notifications.texts.size() < notifications.days.size()) {
        notifications.texts.insert(notifications.texts.end(),
                                   {"Play a lovely new level, you know you want to!",
                                    "In a romantic mood? Play Pelmora!", "2400 relaxing levels are waiting for you!"});
    }
    return notifications;
}

ServicesConfig configFrom(const Settings& settings) {
    ServicesConfig config;
    config.gameid = "pelmora";
    config.googleid = settings.storePackageId;
    if (!settings.storePublicKey.empty()) {
        config.androidlicensekey = settings.storePublicKey;
    }
    config.version = Main::VERSION;
    config.admobid = settings.fullscreenAdUnitId;
    config.admobbannerid = settings.bannerAdUnitId;
    config.batchsenderid = settings.pushSenderId;
    config.iapids = {"pm_pack1",      "pm_pack2",      "pm_pack3",   "pm_pack4",   "pm_pack1_sale", "pm_pack2_sale",
                     "pm_pack3_sale", "pm_pack4_sale", "pm_starter", "pm_awesome", "pm_ultimate"};
    config.notifications = startNotifications();
    return config;
}

} // namespace

Main::Main(GameOptions options) : _options(options), _config(configFrom(*platform().settings)) {
    // This test comes before the slot is taken. When a constructor throws, the destructor does not
    // run, so the game that is already running keeps its slot.
    if (running != nullptr) {
        throw std::logic_error("a game is already running");
    }
    running = this;
}

// The order matters. The application shuts down while it can still be reached, and the error
// handler, which calls Application::instance(), is removed before the application is let go. The
// slot is emptied last, so instance() and CONFIG() still answer during the steps before.
Main::~Main() {
    if (_application) {
        _application->shutDown();
    }
    setUncaughtErrorHandler(nullptr);
    takeStartUpJPG();
    OVMobileUtils::shutdown();
    releaseParked();
    _application = nullptr;
    releaseParked();
    resetStatics();
    running = nullptr;
}

Main& Main::instance() {
    if (running == nullptr) {
        throw std::logic_error("no game is running");
    }
    return *running;
}

ServicesConfig& Main::CONFIG() {
    return instance()._config;
}

double Main::adHeight() {
    return OVMobileUtils::BANNERAD_HEIGHT();
}

void Main::build() {
    // The application comes first because the error handler set next relies on it. The platform
    // flags must be set before measureScreen, which reads isIOS. The services receive the address
    // of _config, so they are shut down in the destructor's body, before the members go.
    _application = make<Application>();
    setUncaughtErrorHandler(&Main::uncaughtErrorHandler);
    isIOS = Config::IS_IOS;
    isAndroid = Config::IS_ANDROID;
    OVMobileUtils::init(&display().overlay(), &_config, &Main::onUpdateHandler);
    measureScreen(platform().graphics->surfaceWidth(), platform().graphics->surfaceHeight());
    showStartUpPicture();
    requestConfig();
    platform().audio->setAmbientMode();

    const auto root = make<Game>();
    display().stage().addChildAt(root, 0);
    display().start();
    root->launchApp();
}

void Main::measureScreen(int width, int height) {
    if (isIOS) {
        isiPhone = static_cast<double>(width) / height < IPHONE_PROPORTION;
        isiPhoneX = OVMobileUtils::IPHONEX;
    }
    // The stage width follows from the asset set, and one scale serves both axes. A surface of
    // 1080 by 1920 gives set 2, a stage width of 768, a scale of 1.40625 and a stage height of
    // about 1365. At 1536 by 2048 the set is 4, the scale 1 and the stage 1536 by 2048.
    scaleFactor = width > WIDEST_SCREEN_OF_SMALL_SET ? 4 : 2;
    DeviceAdapt::setScaleFactor(scaleFactor);
    stageWidth = DESIGN_WIDTH * scaleFactor;
    scaleX = scaleY = width / stageWidth;
    stageHeight = height / scaleY;
    if (const auto safe = OVMobileUtils::IPHONEX_SAFERECT_PORTRAIT; isiPhoneX && safe) {
        safeZoneTop = safe->y / scaleY;
        safeZoneBottom = (height - safe->bottom()) / scaleY;
    }
}

void Main::onResize(int /*width*/, int height) {
    // The scale stays as it was measured at the start, so only the height is converted anew. At a
    // scale of 1.40625, a new height of 1800 pixels gives 1280 stage units.
    stageHeight = height / scaleY;
    display().requestRedraw();
}

const char* Main::startUpPictureFor(int width, int height) {
    // The ratio is height to width, so portrait screens are above 1. A surface of 1536 by 2048
    // gives 1.33 and the large 3:4 picture. The value 1.5 is exact in binary, so the equality
    // holds for true 2:3 surfaces such as 640 by 960; other ratios above 1.35 take a 9:16 picture.
    const double ratio = static_cast<double>(height) / width;
    if (isiPhoneX) {
        return "StartUp_iPhoneX";
    }
    if (ratio <= 1.35) {
        return width >= 1500 ? "StartUp_3_4_HD" : "StartUp_3_4";
    }
    if (ratio == 1.5) {
        return "StartUp_2_3_HD";
    }
    return width >= 800 ? "StartUp_9_16_HD" : "StartUp_9_16";
}

void Main::showStartUpPicture() {
    const int width = platform().graphics->surfaceWidth();
    const int height = platform().graphics->surfaceHeight();
    const std::string path = fmt::format("assets/startup/{}.jpg", startUpPictureFor(width, height));
    const auto texture = Texture::fromBytes(platform().storage->application().read(path).value_or(""));
    // A picture that cannot be made is not fatal. The problem is noted and the start goes on, so
    // takeStartUpJPG may return null.
    if (!texture) {
        noteProblem("missing asset: " + path);
        return;
    }
    _startUpJPG = display().stage().addChild(make<Image>(texture));
    _startUpJPG->setWidth(width);
    _startUpJPG->setHeight(height);
}

std::shared_ptr<Image> Main::takeStartUpJPG() {
    if (_startUpJPG) {
        _startUpJPG->removeFromParent();
    }
    // The member is emptied as the picture is handed over, so a second call, such as the
    // destructor's, gets null.
    return std::exchange(_startUpJPG, nullptr);
}

void Main::requestConfig() {
    Parse::RequestConfig(weakly(this, &ExternalConfigPraser::parseConfig), weakly(this, &Main::onConfigError));
}

void Main::onConfigError() {
    OVMobileUtils::setRemoteConfig(nullptr);
    // The counter counts failures. The first and second each lead to a new request and the third
    // does not, so at most three requests are made. The null configuration is passed on after each
    // failure, not just the last.
    if (++_loadConfigTries < MAX_CONFIG_REQUESTS) {
        requestConfig();
    }
}

void Main::onUpdateHandler(int newVersion, bool isForced) {
    newVersionNum = newVersion;
    isUpdateForced = isForced;
}

void Main::uncaughtErrorHandler(const std::exception_ptr& error) {
    const ErrorRecord record = ErrorReporter::recordOf(error);
    trace(fmt::format("LOG.R: uncaught {}: {}", record.name, record.message));
    // The error has been traced by now, so it is on record even if the dialog fails. What the
    // dialog or the handling throws is traced too, and does not leave this handler.
    try {
        Application::instance().showErrorSavingDecisionDialog();
        Application::instance().handleError(record);
    } catch (...) {
        ErrorReporter::traceHandlingFailure("Main");
    }
}

void Main::fail(const std::string& message) {
    // The first failure wins. Later ones neither replace its message nor ask for the exit again.
    if (!_failure) {
        _failure = message;
        noteProblem(message);
        platform().input->requestExit();
    }
}

// Statics outlive the object, so without this a second game in the same process would begin with
// the screen facts, remote values and texts of the first.
void Main::resetStatics() {
    isIOS = isAndroid = isiPhone = isiPhoneX = isUpdateForced = false;
    scaleFactor = newVersionNum = 0;
    scaleX = scaleY = 1;
    stageWidth = stageHeight = safeZoneTop = safeZoneBottom = 0;
    REMOTE_CONFIG = ChestEventConfig = nullptr;
    traceTimeMessages.clear();
    DeviceAdapt::setScaleFactor(0);
    GetDextrelApp::showBitmapBeforeContextReceived(nullptr);
    Language::reset();
    DiamondItemData::reset();
    PushSalesDiamondItemData::reset();
    BoosterData::reset();
    Log::clearDevLogs();
}

} // namespace pelmora
