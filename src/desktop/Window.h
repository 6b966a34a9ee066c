#pragma once

#include "desktop/CommandLine.h"
#include "desktop/Damage.h"
#include "desktop/Handle.h"
#include "desktop/Renderer.h"
#include "desktop/SdlSubsystem.h"

namespace pelmora {

/// A window with an OpenGL ES 2 context. It shows a surface of fixed size, scaled to fit and letterboxed.
///
/// Where the driver keeps the picture from one frame to the next, a frame draws only what changed since the last, and
/// the picture is still what drawing the whole frame gives, pixel for pixel.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen ///< Needs no display; for taking pictures.
    };

    /// Without a size the surface is the tallest 9:16 that suits the display. Throws when there is no display or no
    /// OpenGL ES 2.
    Window(Kind kind, std::optional<SurfaceSize> size);

    [[nodiscard]] SurfaceSize surfaceSize() const { return _surfaceSize; }

    /// From the coordinates of SDL's mouse events to surface pixels.
    [[nodiscard]] Point toSurface(int x, int y) const;

    void setIcon(std::string_view fileBytes);

    /// Draws a frame and shows it at the display's next refresh.
    void show(const DrawList& frame);

    /// Draws a frame and gives its pixels.
    Bitmap takePicture(const DrawList& frame);

    /// The picture in the window can no longer be trusted, as after an expose: the next frame is drawn whole.
    void forgetPicture();

private:
    /// How the picture lasts from one frame to the next.
    enum class Keeping {
        Not,           ///< Nothing is promised: every frame is drawn whole.
        Always,        ///< Offscreen, where a swap does nothing.
        AcrossSwaps,   ///< EGL keeps the pixels across a swap, as asked.
        CopiedRegions, ///< GLX copies what changed to the window, and the drawn buffer is never swapped.
    };

    void open(Kind kind, SurfaceSize size);
    [[nodiscard]] Keeping findKeeping();

    /// Draws what changed, or the whole frame; gives the regions drawn, or nothing for the whole window.
    std::optional<std::vector<PixelBox>> draw(const DrawList& frame);

    /// Where the surface lies in a window of the given size.
    [[nodiscard]] Rect fitInto(int width, int height) const;

    SdlSubsystem _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<void, SDL_GL_DeleteContext> _context;
    std::optional<Renderer> _renderer;
    SurfaceSize _surfaceSize;
    Keeping _keeping = Keeping::Not;
    std::function<void(const PixelBox&)> _copyRegion; ///< With `CopiedRegions`.
    std::optional<Damage> _damage;
    std::optional<Rect> _lastViewport;
    PixelBox _drawable;
};

} // namespace pelmora
