#pragma once

#include "desktop/CommandLine.h"
#include "desktop/Damage.h"
#include "desktop/Handle.h"
#include "desktop/Renderer.h"
#include "desktop/SdlSubsystem.h"

#include <functional>

namespace pelmora {

/// A window with an OpenGL ES 2 context. It shows a surface of fixed size, scaled to fit and letterboxed.
///
/// Where the drawing is done in software and the driver keeps the picture from one frame to the next, a frame draws
/// only what changed since the last, and the picture is still what drawing the whole frame gives, pixel for pixel.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen ///< Needs no display; for taking pictures.
    };

    /// How the picture lasts from one frame to the next.
    enum class Keeping {
        Not,         ///< Nothing is counted on: every frame is drawn whole and swapped in step with the display.
        Always,      ///< Offscreen, where a swap does nothing.
        AcrossSwaps, ///< The drawn buffer outlives a swap: only what changed is drawn again, and then swapped.
    };

    /// What the graphics driver tells of itself once the context is made.
    struct DriverReport {
        enum class Api {
            Unknown,
            Offscreen,
            Glx,
            Egl,
        };

        Api api = Api::Unknown;
        std::optional<bool> isAccelerated; ///< Where the screen can say, as GLX_MESA_query_renderer does.
        std::string renderer;              ///< GL_RENDERER.
    };

    /// Draws only what changed where the processor draws the pixels, so that a game at rest does not keep it busy;
    /// a graphics card draws a whole frame for next to nothing, and swaps it in step with the display.
    [[nodiscard]] static Keeping keepingFor(const DriverReport& report);

    using KeepingChoice = std::function<Keeping(const DriverReport&)>;

    /// Tells the player why the game cannot start, in a message box of the desktop's, until it is closed. Without a
    /// display nothing shows.
    static void showError(const std::string& text);

    /// Without a size the surface is the tallest 9:16 that suits the display. `choose` decides from the driver's report
    /// how the picture is kept; a test may decide otherwise. Throws when there is no display or no OpenGL ES 2.
    Window(Kind kind, std::optional<SurfaceSize> size, const KeepingChoice& choose = keepingFor);

    [[nodiscard]] SurfaceSize surfaceSize() const { return _surfaceSize; }

    /// What the driver told of itself, and how the picture is kept: chosen once, when the context was made.
    [[nodiscard]] const DriverReport& driver() const { return _driver; }
    [[nodiscard]] Keeping keeping() const { return _keeping; }

    /// From the coordinates of SDL's mouse events to surface pixels.
    [[nodiscard]] Point toSurface(int x, int y) const;

    void setIcon(std::string_view fileBytes);

    /// Fills the display with the window, or gives it back its place, maximised again where it was.
    void toggleFullScreen();

    /// Draws a frame and shows it at the display's next refresh.
    void show(const DrawList& frame);

    /// Draws a frame and gives its pixels.
    Bitmap takePicture(const DrawList& frame);

    /// The picture in the window can no longer be trusted, as after an expose: the next frame is drawn whole.
    void forgetPicture();

private:
    void open(Kind kind, SurfaceSize size);
    [[nodiscard]] static DriverReport describeDriver();
    [[nodiscard]] static Keeping establish(Keeping wanted, DriverReport::Api api);

    /// Draws what changed, or the whole frame.
    void draw(const DrawList& frame);

    /// Where the surface lies in a window of the given size.
    [[nodiscard]] Rect fitInto(int width, int height) const;

    SdlSubsystem _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<void, SDL_GL_DeleteContext> _context;
    std::optional<Renderer> _renderer;
    SurfaceSize _surfaceSize;
    DriverReport _driver;
    Keeping _keeping = Keeping::Not;
    bool _wasMaximised = false; ///< Before it filled the display.
    std::optional<Damage> _damage;
    std::optional<Rect> _lastViewport;
    int _wholeFramesOwed = 0;
};

} // namespace pelmora
