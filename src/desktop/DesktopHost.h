#pragma once

#include "desktop/CrashRecorder.h"
#include "desktop/Window.h"
#include "host/Host.h"

namespace pelmora {

/// The desktop in a phone's place: a window, a mouse for a finger, Escape for the back key, minimising for the
/// background.
class DesktopHost : public Host {
public:
    /// Throws when the data folder is in use, or there is no display or no OpenGL ES 2.
    explicit DesktopHost(const CommandLine& options);

    /// Runs the game in real time until the player or the game ends it.
    void run();

    /// How many frames the window has shown so far.
    [[nodiscard]] int framesShown() const { return _framesShown; }

private:
    DesktopHost(const CommandLine& options, std::shared_ptr<HostStorage> storage);
    DesktopHost(const CommandLine& options, std::shared_ptr<HostStorage> storage, std::unique_ptr<Window> window);

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void drawIfChanged();

    CrashRecorder _crashRecorder;
    std::unique_ptr<Window> _window;
    bool _isClosed = false;
    int _framesShown = 0;
};

} // namespace pelmora
