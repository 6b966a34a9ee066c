#pragma once

#include "base/EventSender.h"
#include "base/Numbers.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class AppData;
class AppLayers;
class AppleSignInManager;
class AppLifecycle;
class AppLooper;
class AssetManager;
class BitmapFont;
class BonusesBank;
class Cheats;
class ChestEventManager;
class CloudManager;
class CommonLoad;
class DataBaseManager;
class ErrorReporter;
class FbHelper;
class FbManager;
class FbProfilePicture;
class Game;
class GameBlocker;
class GamePlayConfig;
class Gate;
class ImageLoader;
class LibraryKapra;
class LockalLevelsManager;
class MusicManager;
class ParseDB;
class PicturePrefetch;
class PrivacyFlow;
class ResourceManager;
class Screen;
class ScreenManager;
class SoundManager;
class SpecialEventsManager;
class Texture;
class TextureAtlas;
struct ErrorRecord;

/// Owns the game's managers for as long as `Main` lives, and starts them in order. Reached as `app()`.
class Application : public Object {
public:
    static constexpr double MAX_ALPHA = 0.999;

    // From `initialize` on.
    std::shared_ptr<Game> appRoot;
    std::shared_ptr<SoundManager> snd;
    std::shared_ptr<MusicManager> mus;
    std::shared_ptr<AppData> data;
    std::shared_ptr<BonusesBank> bonusesBank;
    std::shared_ptr<ImageLoader> imageLoaderForFriends;
    std::shared_ptr<ImageLoader> imageLoaderForMe;
    std::shared_ptr<FbProfilePicture> fbProfilePicture;
    std::shared_ptr<ParseDB> parseDB;
    std::shared_ptr<CloudManager> cloudManager;
    std::shared_ptr<AppleSignInManager> appleSignIn;
    std::shared_ptr<SpecialEventsManager> eventsManager;
    std::shared_ptr<ChestEventManager> chestEventManager;
    std::shared_ptr<GameBlocker> gameBlocker;
    std::shared_ptr<AppLooper> looper;
    std::shared_ptr<AppLayers> layers;
    std::shared_ptr<DataBaseManager> dataBaseManager;
    std::shared_ptr<LockalLevelsManager> levelLoadManager;
    std::shared_ptr<GamePlayConfig> gamePlayConfig;
    std::shared_ptr<PicturePrefetch> picturePrefetch; ///< For the asset packs that come next.
    std::shared_ptr<Cheats> cheats;                   ///< Only with the developer overlay.

    // Null until the privacy policy is accepted.
    std::shared_ptr<FbHelper> fbHelper;
    std::shared_ptr<FbManager> fbManager;

    // From the moment the levels are decoded.
    std::shared_ptr<CommonLoad> commonLoad; ///< Until the first screen change.
    std::shared_ptr<ResourceManager> resourceManager;
    std::shared_ptr<ScreenManager> screenManager;
    std::shared_ptr<Gate> gate; ///< While a screen change runs.

    // The common assets.
    std::shared_ptr<AssetManager> commonAssets;
    std::shared_ptr<TextureAtlas> commonAtlas;
    std::shared_ptr<TextureAtlas> gateAtlas;
    std::shared_ptr<Texture> bgTexture;
    std::shared_ptr<LibraryKapra> animLib;
    std::shared_ptr<LibraryKapra> animGate;
    std::shared_ptr<BitmapFont> textCompositor;

    // The current screen's pack. What belongs to an earlier one draws nothing any more.
    std::shared_ptr<AssetManager> assets;
    std::shared_ptr<TextureAtlas> mainMenuAtlas;
    std::shared_ptr<TextureAtlas> levelPackAtlas;
    std::shared_ptr<LibraryKapra> animMainMenu;
    std::shared_ptr<LibraryKapra> animLevelPack;
    std::shared_ptr<LibraryKapra> animStory;

    Milliseconds buildDate = 0;
    bool isBottomAds = true;
    bool isIAPPromoActive = false;
    int awesomeLocation = 0; ///< The location id of the place where an offer was opened.
    std::string fbLocation;  ///< The name of the place where the last social login began.
    bool isIFAUpdated = false;
    int startLevelNumFromLevels = 1; ///< The first level on the developer list's page.

    EventSender<Application> onActivatedEvent{this}; ///< Back in the foreground.
    EventSender<Application> onSyncData{this};       ///< Back after a long absence, and about to sync.
    EventSender<Application> onPlayerDecidedWithSavingErrorData{this};
    EventSender<Application> onFbConnected{this};

    Application();
    ~Application() override;

    /// The running game's application. Throws while no game runs.
    static Application& instance();
    static std::string getDevicePlatform();
    static std::optional<std::string> getDeviceId();

    // Screens.

    /// Changes to a new `ScreenType`. While a gate is up the request is dropped, and no screen is even made.
    template <class ScreenType, class... Args>
    void changeScreen(Args&&... args) {
        if (!gate) {
            changeScreen(make<ScreenType>(std::forward<Args>(args)...));
        }
    }

    /// While a gate is up the screen is destroyed unseen.
    void changeScreen(const std::shared_ptr<Screen>& screen, bool withGate = true);

    /// Null before the first screen, and while the next one's pack loads.
    [[nodiscard]] Screen* currentScreen() const;

    /// Runs an action on the current screen, or on the next one when there is none.
    void withScreen(std::function<void(Screen&)> action);

    /// Whether the first gate has gone, so that the player can act.
    [[nodiscard]] bool wasGameLoadedToResponsiveState() const { return _wasGameLoadedToResponsiveState; }
    [[nodiscard]] bool isNotFirstLaunch() const;

    // Ads and purchases.

    /// For good. The caller writes the save.
    void disableAds();

    /// In stage units; 0 without a banner.
    [[nodiscard]] int bottomAdHeight() const;

    /// Asks for the bottom banner, unless the ads are off.
    void showBottomBanner() const;

    void itemPurchased(const std::string& productId);
    void itemPurchaseFailed(const std::string& productId);
    void itemPurchaseCancelled(const std::string& productId);
    void itemPurchasesAdsRemoved();

    // Rewards.

    /// Announces boosters that the cloud has already credited.
    void rewardUserWithBonus(int extraB1, int extraB2, int extraB3);
    void rewardUserForFacebook();

    // Messages. Each waits for a screen.
    void showMessage(const char* titleKey, const char* textKey);
    void onShowSuccessLogOutDialog();
    void onFBConnectFailed();
    void onFBConSuccess();
    void onMailFailed();
    void onContactCancel();
    void onMailSendSucc();
    void onNoHaveMail();

    // Privacy.

    /// Asks the player to accept the privacy policy. `Main::acceptedPPEvent()` tells of a yes.
    void showPPAccept();
    void GDPR_check();
    void afterPersonalAdsConsentShown(bool isAnswerPositive);

    // Errors.

    /// Asks, at most once a run and not before the texts are loaded, whether errors may be reported.
    void showErrorSavingDecisionDialog();
    void handleError(const ErrorRecord& error);

    /// The situation, for a report: "screen=pelmora::MainMenu&wasAnyPurchase=false&...".
    [[nodiscard]] std::string getErrorDescription() const;

protected:
    void build() override;

private:
    friend class Game;
    friend class Main;

    void initialize(std::shared_ptr<Game> root);
    void initializeSaveAndSound();
    void initializeCloud();
    void onLevelsXmlDecoded();
    void onCommonLoaded();
    void onScreenChange(ScreenManager* manager, const std::shared_ptr<Screen>& screen);
    void onPackLoaded();
    void onGateEnd();

    /// Ends what is on the stage while every manager still answers.
    void shutDown();

    std::shared_ptr<AppLifecycle> _lifecycle;
    std::shared_ptr<ErrorReporter> _errorReporter;
    std::shared_ptr<PrivacyFlow> _privacy;
    std::vector<std::function<void(Screen&)>> _waitingForScreen;
    bool _isFirstLaunch = false;
    bool _wasGameLoadedToResponsiveState = false;
};

} // namespace pelmora
