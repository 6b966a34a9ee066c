/*
 * Runs an Xvfb server for the tests and moves and reads windows on it through Xlib. The
 * constructor spawns the server, learns its display number through a pipe, sets DISPLAY and
 * connects; the destructor disconnects and ends the process. X errors are gathered in one list for
 * the whole program until takeErrors empties it.
 */
#include "VirtualScreen.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

// NOLINTNEXTLINE(readability-redundant-declaration): the environment that a spawned program inherits.
extern char** environ;

namespace pelmora {

namespace {

std::vector<std::string> errorsSeen;

// Xlib's default handler ends the program on an error; this one notes it and lets the test go on.
// Xlib ignores the returned value.
int recordError(Display* display, XErrorEvent* error) {
    std::array<char, 256> name{};
    XGetErrorText(display, error->error_code, name.data(), static_cast<int>(name.size()));
    errorsSeen.push_back(fmt::format("{} in request {}.{}", name.data(), error->request_code, error->minor_code));
    return 0;
}

// Gives SDL's own connection, which stays SDL's to close, and puts the X window into id.
Display* connectionOf(SDL_Window* window, ::Window& id) {
    SDL_SysWMinfo info;
    // SDL refuses to fill in the structure unless it holds the version that the caller was built
    // with.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("the window is not an X11 window");
    }
    id = info.info.x11.window;
    return info.info.x11.display;
}

} // namespace

VirtualScreen::VirtualScreen() {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
        throw std::runtime_error("no pipe for the X server's display number");
    }
    // The server picks a free display and writes its number into the pipe once it listens.
    const std::string numberInto = std::to_string(ends[1]);
    const std::string screen = fmt::format("{}x{}x24", WIDTH, HEIGHT);
    std::array arguments{"Xvfb",      "-displayfd", numberInto.c_str(), "-screen", "0", screen.c_str(),
                         "-nolisten", "tcp",        "-terminate"};
    std::vector<char*> argv;
    for (const char* argument : arguments) {
        argv.push_back(const_cast<char*>(argument)); // NOLINT(cppcoreguidelines-pro-type-const-cast): as exec wants
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    // The strings behind argv have to live until this call returns. It hands back an error number
    // and does not set errno.
    const int failure = ::posix_spawnp(&_server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string number;
    // This process has closed its writing end by now, so a server that dies early ends the loop
    // with a read of 0 instead of blocking it. "99" and a newline give DISPLAY the value ":99".
    for (char digit = 0; failure == 0 && ::read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        number += digit;
    }
    ::close(ends[0]);
    if (failure != 0) {
        throw std::runtime_error("Xvfb is missing: ./check installs it");
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    XSetErrorHandler(recordError);
    _connection = number.empty() ? nullptr : XOpenDisplay(nullptr);
    if (_connection == nullptr) {
        // The destructor does not run when a constructor throws, so the server has to be ended
        // here.
        stop();
        throw std::runtime_error(number.empty() ? "Xvfb did not start" : "cannot reach the X server on :" + number);
    }
}

VirtualScreen::~VirtualScreen() {
    XCloseDisplay(static_cast<Display*>(_connection));
    // Until waitpid collects it, the process keeps its number even if it has already ended, so the
    // signal cannot hit another one.
    stop();
}

// Needs a server that was really spawned: for process 0, kill would signal the tests' whole
// process group.
void VirtualScreen::stop() const {
    ::kill(_server, SIGTERM);
    ::waitpid(_server, nullptr, 0);
}

void VirtualScreen::place(SDL_Window* window, int x, int y, int width, int height) {
    ::Window id = 0;
    // Only the id is wanted; the request goes out on the other connection, so to SDL it comes from
    // outside.
    connectionOf(window, id);
    auto* const display = static_cast<Display*>(_connection);
    XMoveResizeWindow(display, id, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Waits until the server has handled the request, so the new size holds on return. False keeps
    // queued events.
    XSync(display, False);
}

Bitmap VirtualScreen::picture(SDL_Window* window) {
    ::Window id = 0;
    Display* const display = connectionOf(window, id);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, id, &attributes);
    XImage* const image = XGetImage(display, id, 0, 0, static_cast<unsigned>(attributes.width),
                                    static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // If the server gives no image, the bitmap has its size but no pixels.
    Bitmap bitmap{attributes.width, attributes.height, {}};
    for (int y = 0; image != nullptr && y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            for (const unsigned long mask : {image->red_mask, image->green_mask, image->blue_mask}) {
                // Scales a channel to 0..255 wherever its mask lies: for 0x336699 and mask
                // 0xFF0000, 0x330000 * 255 / 0xFF0000 = 51.
                bitmap.pixels.push_back(static_cast<std::uint8_t>((pixel & mask) * 255 / mask));
            }
            bitmap.pixels.push_back(255);
        }
    }
    if (image != nullptr) {
        XDestroyImage(image);
    }
    return bitmap;
}

std::vector<std::string> VirtualScreen::takeErrors() {
    return std::exchange(errorsSeen, {});
}

} // namespace pelmora
