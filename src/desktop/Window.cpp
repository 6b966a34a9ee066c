#include "desktop/Window.h"

#include "base/Numbers.h"
#include "desktop/Pixels.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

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

// GLX's calls as SDL finds them. A display is a pointer and a drawable a number; GLX's header would bring Xlib along.
using GlxCurrentDisplay = void* (*)();
using GlxCurrentDrawable = unsigned long (*)();
using GlxClientString = const char* (*)(void*, int);
using GlxCopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
constexpr int GLX_EXTENSION_LIST = 3;

template <class Call>
Call glxCall(const char* name) {
    return reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
}

bool hasExtension(const char* extensions, std::string_view name) {
    const std::string list = std::string(" ") + (extensions != nullptr ? extensions : "") + " ";
    return list.find(" " + std::string(name) + " ") != std::string::npos;
}

} // namespace

Window::Window(Kind kind, std::optional<SurfaceSize> size) : _video(videoFor(kind)) {
    if (!_video.isRunning()) {
        fail("there is no display to open a window on");
    }
    open(kind, kind == Kind::Offscreen ? size.value() : windowSizeFor(size));
    SDL_GL_GetDrawableSize(_window.get(), &_surfaceSize.width, &_surfaceSize.height);
    _surfaceSize = size.value_or(_surfaceSize);
    _renderer.emplace();
    _keeping = findKeeping();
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

Window::Keeping Window::findKeeping() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen") {
        return Keeping::Always;
    }
    if (const EGLContext context = eglGetCurrentContext();
        context != EGL_NO_CONTEXT && context == SDL_GL_GetCurrentContext()) {
        const EGLDisplay display = eglGetCurrentDisplay();
        const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
        eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
        EGLint behaviour = 0;
        const bool isKept = eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
                            behaviour == EGL_BUFFER_PRESERVED;
        return isKept ? Keeping::AcrossSwaps : Keeping::Not;
    }
    if (driver != "x11") {
        return Keeping::Not;
    }
    void* const display = glxCall<GlxCurrentDisplay>("glXGetCurrentDisplay")();
    if (display == nullptr || !hasExtension(glxCall<GlxClientString>("glXGetClientString")(display, GLX_EXTENSION_LIST),
                                            "GLX_MESA_copy_sub_buffer")) {
        return Keeping::Not;
    }
    const auto copy = glxCall<GlxCopySubBuffer>("glXCopySubBufferMESA");
    const unsigned long drawable = glxCall<GlxCurrentDrawable>("glXGetCurrentDrawable")();
    if (copy == nullptr || drawable == 0) {
        return Keeping::Not;
    }
    _copyRegion = [copy, display, drawable](const PixelBox& box) {
        copy(display, drawable, box.left, box.bottom, box.width(), box.height());
    };
    return Keeping::CopiedRegions;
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

std::optional<std::vector<PixelBox>> Window::draw(const DrawList& frame) {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    _drawable = {0, 0, width, height};
    const Rect viewport = fitInto(width, height);
    const Point surface{1.0 * _surfaceSize.width, 1.0 * _surfaceSize.height};
    if (viewport != _lastViewport) {
        _damage->forget();
        _lastViewport = viewport;
    }
    std::optional<std::vector<Rect>> regions;
    if (_keeping != Keeping::Not) {
        _damage->add(frame);
        regions = _damage->regions();
    }
    if (!regions) {
        _renderer->draw(frame, surface, viewport);
        return std::nullopt;
    }
    _renderer->redraw(frame, surface, viewport, *regions);
    std::vector<PixelBox> drawn;
    for (const Rect& region : *regions) {
        drawn.push_back(Renderer::reachOf(region, surface, viewport).intersection(_drawable));
    }
    return drawn;
}

void Window::show(const DrawList& frame) {
    const std::optional<std::vector<PixelBox>> drawn = draw(frame);
    if (_keeping == Keeping::Always) {
        // Offscreen a swap does nothing, and a software driver would put the drawing off for ever: a frame that is
        // shown is drawn, as it is on a screen.
        glFinish();
        return;
    }
    if (_keeping != Keeping::CopiedRegions) {
        SDL_GL_SwapWindow(_window.get());
        return;
    }
    for (const PixelBox& box : drawn.value_or(std::vector{_drawable})) {
        if (!box.isEmpty()) {
            _copyRegion(box);
        }
    }
}

Bitmap Window::takePicture(const DrawList& frame) {
    draw(frame);
    return Renderer::readPixels(_surfaceSize.width, _surfaceSize.height);
}

void Window::forgetPicture() {
    _damage->forget();
}

} // namespace pelmora
