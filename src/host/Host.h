#pragma once

#include "host/HostStorage.h"
#include "host/WebRouter.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Time.h"

namespace pelmora {

class Display;
class StandIns;

/// What every host does: it owns the platform's parts, the stand-ins, the embedded servers and the display, and steps
/// them.
///
/// There is one at a time. The game is made after it and destroyed before it.
class Host {
public:
    /// The parts in which hosts differ.
    struct Parts {
        Settings settings;
        std::unique_ptr<Time> time;
        std::unique_ptr<Random> random;
        std::shared_ptr<HostStorage> storage;
        std::unique_ptr<Web> network; ///< May be null.
        std::unique_ptr<Audio> audio;
        std::unique_ptr<Graphics> graphics;
        std::vector<std::string> languages;               ///< The device's, preferred first: "en-GB".
        std::function<bool(const std::string&)> openLink; ///< Opens a web or mail address outside the game.
        std::function<void(bool isAwake)> keepAwake;      ///< May be empty.
    };

    explicit Host(Parts parts);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// What is due between frames, then one frame of the game.
    void step();

    // The player and the system. Each runs under the uncaught-error route.
    void point(Pointer::Action action, Point position);
    void turnWheel(Point position, double notches);
    void setKey(const std::string& name, bool isDown);
    void type(const std::string& text);
    void setFocus(bool hasFocus);
    void goToBackground();
    void comeToForeground();

    [[nodiscard]] bool isInBackground() const { return _isInBackground; }
    [[nodiscard]] bool isExitRequested() const { return _input.isExitRequested(); }
    WebRouter& web() { return _web; }
    StandIns& standIns() { return *_standIns; }

protected:
    Parts& parts() { return _parts; }

private:
    Parts _parts;
    Input _input;
    WebRouter _web;
    std::shared_ptr<Display> _display;
    std::shared_ptr<StandIns> _standIns;
    bool _hasFocus = false;
    bool _isInBackground = false;
};

} // namespace pelmora
