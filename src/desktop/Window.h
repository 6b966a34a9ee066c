#pragma once

#include "desktop/CommandLine.h"
#include "desktop/Handle.h"
#include "desktop/Renderer.h"
#include "desktop/SdlSubsystem.h"

namespace pelmora {

/// A window with an OpenGL ES 2 context. It shows a surface of fixed size, scaled to fit and letterboxed.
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

private:
    void open(Kind kind, SurfaceSize size);
    void draw(const DrawList& frame);

    /// Where the surface lies in a window of the given size.
    [[nodiscard]] Rect fitInto(int width, int height) const;

    SdlSubsystem _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<void, SDL_GL_DeleteContext> _context;
    std::optional<Renderer> _renderer;
    SurfaceSize _surfaceSize;
};

} // namespace pelmora
