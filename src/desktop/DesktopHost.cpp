/*
 * Runs the game in a desktop window: it builds the platform's parts from the system and SDL, then
 * turns real time and window events into steps, input and drawing. The constructors open the
 * storage, then the window, then the `Host` base, since each needs the one before. `run()` repeats
 * one pass until the game ends: handle the waiting events, add the time passed to what is owed,
 * then sleep, or pay it in steps and draw. `handle()` passes input to the `Host` and lets window
 * events move the game between background and foreground.
 */
#include "desktop/DesktopHost.h"

#include "base/Diagnostics.h"
#include "desktop/CurlWeb.h"
#include "desktop/Pixels.h"
#include "desktop/SdlAudio.h"
#include "display/Display.h"
#include "host/DiskStorage.h"
#include "platform/Platform.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <future>
#include <random>
#include <thread>

namespace pelmora {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Time owed beyond this is dropped: after a stall of two seconds the game takes four steps and
// goes on from there, instead of rushing through all it missed.
constexpr int MAX_CATCH_UP_STEPS = 4;
constexpr Seconds BACKGROUND_NAP{0.1};

/// A frame this close to one step counts as exactly one, so that a 60 Hz display never gets none or two.
constexpr double STEP_SNAP = 0.0015;

// Two clocks: `now()` follows the system's date, which may jump when someone sets it, while
// `elapsed()` counts from the making of this object and never goes back.
class SystemTime : public Time {
public:
    [[nodiscard]] Milliseconds now() const override {
        return count(std::chrono::system_clock::now().time_since_epoch());
    }
    [[nodiscard]] Milliseconds elapsed() const override { return count(SteadyClock::now() - _start); }

    // The offset is that of the moment asked about, not of today, so daylight saving is counted:
    // two hours east of UTC gives 7200 s, thus 7,200,000. A moment that cannot be converted gives
    // 0.
    [[nodiscard]] Milliseconds utcOffset(Milliseconds moment) const override {
        const std::time_t seconds = moment / 1000;
        std::tm local{};
        return ::localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff * 1000 : 0;
    }

private:
    // Rounds down on both sides of zero, so half a millisecond before the epoch is -1, not 0.
    static Milliseconds count(auto duration) { return std::chrono::floor<std::chrono::milliseconds>(duration).count(); }

    const SteadyClock::time_point _start = SteadyClock::now();
};

/// Decodes pictures on a worker thread, which touches nothing of the game.
class DesktopGraphics : public Graphics {
public:
    explicit DesktopGraphics(SurfaceSize size) : _size(size) {}

    [[nodiscard]] int surfaceWidth() const override { return _size.width; }
    [[nodiscard]] int surfaceHeight() const override { return _size.height; }
    std::shared_ptr<Picture> decodePicture(std::string bytes) override { return decode(std::move(bytes)); }
    std::shared_ptr<Picture> createPicture(Bitmap bitmap) override {
        return HostPicture::fromBitmap(std::move(bitmap));
    }

    void decodePictureLater(std::string bytes, PictureHandler onDecoded) override {
        // The launch policy matters: a deferred task would never report itself ready, and `await`
        // would post itself for ever. The future becomes a shared one because the posted lambda is
        // copied along with it.
        await(std::async(std::launch::async, decode, std::move(bytes)), onDecoded);
    }

private:
    // Static, so that the worker needs no pointer to this object. A file that cannot be read and
    // one without pixels both end as null.
    static std::shared_ptr<Picture> decode(std::string bytes) {
        const auto file = HostPicture::fromFile(std::move(bytes));
        PremultipliedBitmap bitmap = file ? premultiplied(file->takeContent()) : PremultipliedBitmap{};
        if (bitmap.pixels.empty()) {
            return nullptr;
        }
        return std::make_shared<HostPicture>(file->width(), file->height(), std::move(bitmap));
    }

    // Looks without blocking and, if the picture is not there yet, posts itself to look again. The
    // handler is thus called from a posted call, not from the worker thread. An exception from
    // decoding comes out of `get()` here.
    static void await(const std::shared_future<std::shared_ptr<Picture>>& picture, const PictureHandler& onDecoded) {
        platform().time->post([picture, onDecoded] {
            if (picture.wait_for(Seconds(0)) == std::future_status::ready) {
                onDecoded(picture.get());
            } else {
                await(picture, onDecoded);
            }
        });
    }

    const SurfaceSize _size;
};

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // The array ends with an entry without a language, and a failed query gives null, which skips
    // the loop. The country may be absent: the results look like `pt-BR` or `de`.
    for (const SDL_Locale* locale = locales.get(); locale != nullptr && locale->language != nullptr; ++locale) {
        languages.push_back(locale->language + (locale->country != nullptr ? std::string("-") + locale->country : ""));
    }
    return languages.empty() ? std::vector<std::string>{"en"} : languages;
}

// Used for the storage and for the crash recorder, which must agree on the folder.
std::filesystem::path dataFolderOf(const CommandLine& options) {
    return options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder;
}

Host::Parts partsFor(const CommandLine& options, std::shared_ptr<HostStorage> storage, const Window& window) {
    std::random_device entropy;
    Host::Parts parts;
    parts.settings = options.settings;
    parts.time = std::make_unique<SystemTime>();
    // The device gives 32 bits at a time, so two draws fill the 64-bit seed, the first in the
    // upper half: 1 and 2 give 0x100000002.
    parts.random = std::make_unique<Random>(std::uint64_t{entropy()} << 32U | entropy());
    parts.storage = std::move(storage);
    parts.network = std::make_unique<CurlWeb>();
    parts.audio = std::make_unique<SdlAudio>();
    parts.graphics = std::make_unique<DesktopGraphics>(window.surfaceSize());
    parts.languages = preferredLanguages();
    // SDL answers 0 for success.
    parts.openLink = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
    parts.keepAwake = [](bool isAwake) { isAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); };
    return parts;
}

/// Empty for a key that the game has no name for.
std::string nameOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return "back";
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return "ctrl";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "enter";
    case SDLK_BACKSPACE:
        return "backspace";
    default:
        // SDL's codes for these keys are the characters themselves, in lower case whether or not
        // shift is held, so the cast is enough.
        return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') ? std::string(1, static_cast<char>(key)) : "";
    }
}

/// Whether what the window showed may be gone.
bool losesPicture(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
    default:
        return false;
    }
}

} // namespace

// The data folder comes first, so that a second copy is refused before its window shows.
DesktopHost::DesktopHost(const CommandLine& options)
    : DesktopHost(options, std::make_shared<DiskStorage>(dataFolderOf(options))) {}

DesktopHost::DesktopHost(const CommandLine& options, std::shared_ptr<HostStorage> storage)
    : DesktopHost(options, std::move(storage), std::make_unique<Window>(Window::Kind::OnScreen, options.size)) {}

// The base is initialised before the members, so `partsFor` reads the surface size from `*window`
// before the pointer moves into `_window`.
DesktopHost::DesktopHost(const CommandLine& options, std::shared_ptr<HostStorage> storage,
                         std::unique_ptr<Window> window)
    : Host(partsFor(options, std::move(storage), *window)),
      _crashRecorder(dataFolderOf(options)),
      _window(std::move(window)) {
    _window->setIcon(parts().storage->application().read("assets/icon.png").value_or(""));
}

// `owed` is the time not yet played. With a frame of 1/60 s, a pass of 40 ms pays two steps and
// keeps about 6.7 ms; the next pass sleeps for what is missing to a full frame, then handles
// events and measures again.
void DesktopHost::run() {
    drawIfChanged();
    auto last = SteadyClock::now();
    double owed = 0;
    bool hasSlept = false;
    while (!_isClosed && !isExitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
        const auto now = SteadyClock::now();
        // `last` takes the same reading that ends this span, so no time is lost between passes.
        const double passed = Seconds(now - std::exchange(last, now)).count();
        // A sleep is only the rest of a frame: counted as a whole one, it would make the game run fast.
        const bool isOneRefresh = !hasSlept && std::abs(passed - FRAME_TIME) < STEP_SNAP;
        owed = std::min(owed + (isOneRefresh ? FRAME_TIME : passed), MAX_CATCH_UP_STEPS * FRAME_TIME);
        hasSlept = owed < FRAME_TIME;
        if (hasSlept) {
            std::this_thread::sleep_for(Seconds(FRAME_TIME - owed));
            continue;
        }
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the time owed is paid in whole frames.
        for (; owed >= FRAME_TIME; owed -= FRAME_TIME) {
            step();
        }
        if (isInBackground()) {
            // The game still steps in the background, but nothing is drawn. The nap counts as time
            // passed, within the same limit on catching up.
            std::this_thread::sleep_for(BACKGROUND_NAP);
        } else {
            drawIfChanged();
        }
    }
    // As on a phone, where a game goes to the background before it ends: its last chance to save.
    goToBackground();
}

void DesktopHost::drawIfChanged() {
    guarded([this] {
        if (display().paint()) {
            _window->show(display().drawList());
            // Counts only frames that were painted and whose `show` returned without throwing.
            ++_framesShown;
        }
    });
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // Only a flag: the rest of this pass still runs, and `run()` leaves at its next check.
        _isClosed = true;
        break;
    case SDL_WINDOWEVENT:
        handle(event.window);
        break;
    case SDL_MOUSEMOTION:
        point(Pointer::Action::Move, _window->toSurface(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            point(event.button.state == SDL_PRESSED ? Pointer::Action::Down : Pointer::Action::Up,
                  _window->toSurface(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // The precise value keeps parts of a notch, as a touchpad sends them.
        turnWheel(_window->toSurface(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // F11 belongs to the window, and neither its press nor its release reaches the game.
        // Repeats are ignored, lest a held key switch back and forth.
        if (event.key.keysym.sym == SDLK_F11) {
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                _window->toggleFullScreen();
            }
        } else if (const std::string name = nameOf(event.key.keysym.sym);
                   !name.empty() && (event.key.repeat == 0 || name == "backspace")) {
            // Repeats get this far for backspace alone, so holding it goes on deleting, while
            // another key held down counts as one press.
            setKey(name, event.key.state == SDL_PRESSED);
        }
        break;
    case SDL_TEXTINPUT:
        // Text comes apart from keys, with layout and shift applied: shift and A arrive as the key
        // `a` and as the text `A`.
        type(event.text.text);
        break;
    default:
        break;
    }
}

void DesktopHost::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        goToBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        comeToForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A window without focus may still be in view, so the game does not go to the background
        // here.
        setFocus(false);
        break;
    default:
        break;
    }
    // Comes after the switch because events such as `SHOWN` and `RESTORED` need both: the game
    // back in the foreground and the old picture given up.
    if (losesPicture(event)) {
        _window->forgetPicture();
    }
    // Asked for after any window event, also those that neither the switch nor `losesPicture`
    // names.
    display().requestRedraw();
}

} // namespace pelmora
