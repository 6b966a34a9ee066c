#pragma once

#include "base/EventSender.h"
#include "platform/Value.h"
#include "services/ServicesConfig.h"

#include <optional>
#include <string>

namespace pelmora {

class Application;
class Image;

/// What a host may choose about a game.
struct GameOptions {
    bool hasDeveloperOverlay = false;
};

/// The whole game. A host fills in `platform()`, makes its `Display` and then calls `make<Main>(options)`.
/// Letting go of it, before the display goes, shuts the game down, after which another may be started. Only one runs at
/// a time.
class Main : public Object {
public:
    /// The build number.
    static constexpr int VERSION = 150;

    // The screen facts, set as the game starts. Only `stageHeight` changes later, when the surface does.
    static inline bool isIOS = false;
    static inline bool isAndroid = false;
    static inline bool isiPhone = false;
    static inline bool isiPhoneX = false;
    static inline int scaleFactor = 0; ///< The asset set: 4 or 2.
    static inline double scaleX = 1;   ///< Surface pixels to a stage unit.
    static inline double scaleY = 1;
    static inline double stageWidth = 0; ///< In stage units, as are the next three.
    static inline double stageHeight = 0;
    static inline double safeZoneTop = 0;
    static inline double safeZoneBottom = 0;

    // What the remote configuration has brought.
    static inline Value REMOTE_CONFIG;
    static inline Value ChestEventConfig;
    static inline int newVersionNum = 0; ///< 0 while no newer version is known.
    static inline bool isUpdateForced = false;

    /// For a developer panel.
    static inline std::string traceTimeMessages;

    explicit Main(GameOptions options = {});
    ~Main() override;

    /// The running game. Throws while there is none.
    static Main& instance();

    static ServicesConfig& CONFIG();
    static EventSender<Main>& acceptedPPEvent() { return instance()._acceptedPPEvent; }

    /// The banner's height in surface pixels. Layouts want `app().bottomAdHeight()`.
    static double adHeight();

    /// The name of the start-up picture that suits a screen of so many pixels.
    static const char* startUpPictureFor(int width, int height);

    /// Hands over the start-up picture, which leaves the stage.
    std::shared_ptr<Image> takeStartUpJPG();

    /// For a host whose surface changes its size.
    void onResize(int width, int height);

    /// Ends a game that cannot go on: keeps the message and asks the host to exit.
    void fail(const std::string& message);

    /// Why the game ended itself. The host shows it and exits with a failure.
    [[nodiscard]] const std::optional<std::string>& failure() const { return _failure; }

    [[nodiscard]] const GameOptions& options() const { return _options; }

protected:
    void build() override;

private:
    static void uncaughtErrorHandler(const std::exception_ptr& error);
    static void onUpdateHandler(int newVersion, bool isForced);
    static void measureScreen(int width, int height);
    static void resetStatics();

    void showStartUpPicture();
    void requestConfig();
    void onConfigError();

    const GameOptions _options;
    ServicesConfig _config;
    std::shared_ptr<Application> _application;
    std::shared_ptr<Image> _startUpJPG;
    EventSender<Main> _acceptedPPEvent{this};
    std::optional<std::string> _failure;
    int _loadConfigTries = 0;
};

} // namespace pelmora
