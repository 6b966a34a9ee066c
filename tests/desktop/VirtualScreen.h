#pragma once

#include "platform/Graphics.h"

#include <SDL.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace pelmora {

/// An X server of the tests' own with no screen behind it, and the moves that a window manager makes on it. SDL finds
/// it through DISPLAY, which points at it from its start on.
class VirtualScreen {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 1000;

    /// Throws when the server cannot start.
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    /// Places and sizes the window from a connection of its own, as a window manager or a player would.
    void place(SDL_Window* window, int x, int y, int width, int height);

    /// The window's pixels as the X server holds them, in rows from the top; alpha is opaque.
    static Bitmap picture(SDL_Window* window);

    /// The X errors that this program's connections have been given since the last call, as the server names them.
    static std::vector<std::string> takeErrors();

private:
    void stop() const;

    pid_t _server = 0;
    void* _connection = nullptr;
};

} // namespace pelmora
