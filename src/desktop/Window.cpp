#include "desktop/Window.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "desktop/Pixels.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver's modules stay loaded: what an unloaded module held would look like a leak.
extern "C" int dlclose(void* /*module*/) {
    return 0;
}

// SDL leaves its connection to the desktop's message bus open on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

namespace pelmora {

namespace {

constexpr double SHARE_OF_DISPLAY = 0.92;
constexpr SurfaceSize PHONE{9, 16};
constexpr SurfaceSize SMALLEST{180, 320};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

Uint32 videoFor(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back to a window that nobody can see. SDL_VIDEODRIVER still overrides this.
        const char* drivers = SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_INIT_VIDEO;
}

/// The wanted size, or 9:16, as far as the display has room for it.
SurfaceSize windowSizeFor(std::optional<SurfaceSize> wanted) {
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    const SurfaceSize shape = wanted.value_or(PHONE);
    double scale = SHARE_OF_DISPLAY * std::min(1.0 * room.w / shape.width, 1.0 * room.h / shape.height);
    scale = wanted ? std::min(scale, 1.0) : toInt(scale);
    return {toInt(shape.width * scale), toInt(shape.height * scale)};
}

// GLX's calls as SDL finds them. A display is a pointer and a context too; GLX's header would bring Xlib along.
using GlxCurrentDisplay = void* (*)();
using GlxCurrentContext = void* (*)();
using GlxQueryContext = int (*)(void*, void*, int, int*);
using GlxQueryExtensions = const char* (*)(void*, int);
using GlxQueryCurrentRenderer = int (*)(int, unsigned*);
constexpr int GLX_SCREEN = 0x800C;
constexpr int GLX_RENDERER_ACCELERATED_MESA = 0x8186;

template <class Call>
Call glxCall(const char* name) {
    return reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
}

bool hasExtension(const char* extensions, std::string_view name) {
    const std::string list = std::string(" ") + (extensions != nullptr ? extensions : "") + " ";
    return list.find(" " + std::string(name) + " ") != std::string::npos;
}

/// Whether the current GLX context draws on a graphics card, where its screen can tell. The client library lists
/// every extension it knows; only the screen's own list says what it can do.
std::optional<bool> glxAcceleration() {
    const auto currentDisplay = glxCall<GlxCurrentDisplay>("glXGetCurrentDisplay");
    const auto currentContext = glxCall<GlxCurrentContext>("glXGetCurrentContext");
    const auto queryContext = glxCall<GlxQueryContext>("glXQueryContext");
    const auto queryExtensions = glxCall<GlxQueryExtensions>("glXQueryExtensionsString");
    const auto queryRenderer = glxCall<GlxQueryCurrentRenderer>("glXQueryCurrentRendererIntegerMESA");
    if (currentDisplay == nullptr || currentContext == nullptr || queryContext == nullptr ||
        queryExtensions == nullptr || queryRenderer == nullptr) {
        return std::nullopt;
    }
    void* const display = currentDisplay();
    void* const context = currentContext();
    int screen = 0;
    unsigned isAccelerated = 0;
    if (display == nullptr || context == nullptr || queryContext(display, context, GLX_SCREEN, &screen) != 0 ||
        !hasExtension(queryExtensions(display, screen), "GLX_MESA_query_renderer") ||
        queryRenderer(GLX_RENDERER_ACCELERATED_MESA, &isAccelerated) == 0) {
        return std::nullopt;
    }
    return isAccelerated != 0;
}

/// Asks EGL to keep the drawn pixels across a swap; gives whether it does.
bool keepsAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// Parts of the names that software rasterisers give as GL_RENDERER, in lower case.
constexpr std::array SOFTWARE_RENDERERS{"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};

bool isSoftware(const Window::DriverReport& report) {
    if (report.isAccelerated) {
        return !*report.isAccelerated;
    }
    const std::string renderer = toLower(report.renderer);
    return std::ranges::any_of(SOFTWARE_RENDERERS,
                               [&](std::string_view name) { return renderer.find(name) != std::string::npos; });
}

} // namespace

Window::Keeping Window::keepingFor(const DriverReport& report) {
    switch (report.api) {
    case DriverReport::Api::Offscreen:
        return Keeping::Always;
    case DriverReport::Api::Glx:
    case DriverReport::Api::Egl:
        return isSoftware(report) ? Keeping::AcrossSwaps : Keeping::Not;
    case DriverReport::Api::Unknown:
        break;
    }
    return Keeping::Not;
}

Window::Window(Kind kind, std::optional<SurfaceSize> size, const KeepingChoice& choose) : _video(videoFor(kind)) {
    if (!_video.isRunning()) {
        fail("there is no display to open a window on");
    }
    open(kind, kind == Kind::Offscreen ? size.value() : windowSizeFor(size));
    SDL_GL_GetDrawableSize(_window.get(), &_surfaceSize.width, &_surfaceSize.height);
    _surfaceSize = size.value_or(_surfaceSize);
    _renderer.emplace();
    _driver = describeDriver();
    _keeping = establish(choose(_driver), _driver.api);
    _damage.emplace(_surfaceSize);
}

void Window::open(Kind kind, SurfaceSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    _window.reset(SDL_CreateWindow("Pelmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_OPENGL | flags));
    _context.reset(_window ? SDL_GL_CreateContext(_window.get()) : nullptr);
    if (!_context) {
        fail("OpenGL ES 2 is not available");
    }
    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(_window.get(), SMALLEST.width, SMALLEST.height);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::DriverReport Window::describeDriver() {
    DriverReport report;
    const auto* const renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    report.renderer = renderer != nullptr ? renderer : "";
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen") {
        report.api = DriverReport::Api::Offscreen;
    } else if (const EGLContext context = eglGetCurrentContext();
               context != EGL_NO_CONTEXT && context == SDL_GL_GetCurrentContext()) {
        report.api = DriverReport::Api::Egl;
    } else if (driver == "x11") {
        report.api = DriverReport::Api::Glx;
        report.isAccelerated = glxAcceleration();
    }
    return report;
}

Window::Keeping Window::establish(Keeping wanted, DriverReport::Api api) {
    // EGL keeps the pixels only when asked to. A software GLX draws into a buffer of its own, which it puts on the
    // screen at a swap and leaves as it was.
    if (wanted == Keeping::AcrossSwaps && api == DriverReport::Api::Egl && !keepsAcrossSwaps()) {
        return Keeping::Not;
    }
    return wanted;
}

Rect Window::fitInto(int width, int height) const {
    const double scale = std::min(1.0 * width / _surfaceSize.width, 1.0 * height / _surfaceSize.height);
    const Point size{_surfaceSize.width * scale, _surfaceSize.height * scale};
    return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

Point Window::toSurface(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Rect shown = fitInto(width, height);
    return Point{x - shown.x, y - shown.y} * (_surfaceSize.width / shown.width);
}

void Window::setIcon(std::string_view fileBytes) {
    if (const SdlSurface icon = decodeSurface(fileBytes)) {
        SDL_SetWindowIcon(_window.get(), icon.get());
    }
}

void Window::showError(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pelmora", text.c_str(), nullptr);
}

void Window::toggleFullScreen() {
    const Uint32 flags = SDL_GetWindowFlags(_window.get());
    if ((flags & SDL_WINDOW_FULLSCREEN) == 0) {
        _wasMaximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
        SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(_window.get(), 0);
    if (_wasMaximised) {
        SDL_MaximizeWindow(_window.get());
    }
}

void Window::draw(const DrawList& frame) {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    const Rect viewport = fitInto(width, height);
    const Point surface{1.0 * _surfaceSize.width, 1.0 * _surfaceSize.height};
    if (viewport != _lastViewport) {
        forgetPicture();
        _lastViewport = viewport;
    }
    if (_wholeFramesOwed > 0) {
        --_wholeFramesOwed;
        _damage->forget();
    }
    if (_keeping != Keeping::Not) {
        _damage->add(frame);
        if (const std::optional<std::vector<Rect>> regions = _damage->regions()) {
            _renderer->redraw(frame, surface, viewport, *regions);
            return;
        }
    }
    _renderer->draw(frame, surface, viewport);
}

void Window::show(const DrawList& frame) {
    draw(frame);
    if (_keeping == Keeping::Always) {
        // Offscreen a swap does nothing, and a software driver would put the drawing off for ever: a frame that is
        // shown is drawn, as it is on a screen.
        glFinish();
        return;
    }
    // A swap puts the whole buffer, at the size that the driver gave it, on the screen: the driver then sizes its
    // buffer again to the window's. Copying parts of it instead would leave it at its first size for good.
    SDL_GL_SwapWindow(_window.get());
}

Bitmap Window::takePicture(const DrawList& frame) {
    draw(frame);
    return Renderer::readPixels(_surfaceSize.width, _surfaceSize.height);
}

void Window::forgetPicture() {
    // A driver that swaps sizes its buffer anew when it first draws after a swap: the frame drawn whole for a new
    // size may still land in a buffer of the old one, and the buffer that follows holds nothing yet.
    _wholeFramesOwed = _keeping == Keeping::AcrossSwaps ? 2 : 1;
}

} // namespace pelmora
