#pragma once

#include "platform/Graphics.h"

#include <map>
#include <vector>

namespace pelmora {

/// Whole pixels of a window, from the bottom left as GL counts them; the right and top edges excluded.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    /// The pixels that any part of the rectangle reaches.
    static PixelBox around(const Rect& rect);

    [[nodiscard]] PixelBox intersection(const PixelBox& other) const;
    [[nodiscard]] PixelBox grown(int pixels) const {
        return {left - pixels, bottom - pixels, right + pixels, top + pixels};
    }
    [[nodiscard]] bool isEmpty() const { return right <= left || top <= bottom; }
    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return top - bottom; }
};

/// Draws draw lists with OpenGL ES 2. It lives inside one GL context, whose end frees all that it made.
class Renderer {
public:
    /// Throws when the shader does not compile.
    Renderer();

    /// Draws a surface of the given size into a viewport, in GL's pixels from the bottom left, with black around it.
    void draw(const DrawList& list, Point surfaceSize, const Rect& viewport);

    /// Draws only these regions of the surface again, in surface pixels, as `draw` would; the rest keeps its pixels.
    void redraw(const DrawList& list, Point surfaceSize, const Rect& viewport, const std::vector<Rect>& regions);

    /// The pixels of the window that `redraw` draws for a region of the surface.
    [[nodiscard]] static PixelBox reachOf(const Rect& region, Point surfaceSize, const Rect& viewport);

    /// What has been drawn.
    [[nodiscard]] static Bitmap readPixels(int width, int height);

private:
    struct Program {
        unsigned name = 0;
        int pixelSize = 0;
        int filterMatrix = 0;
        int filterOffset = 0;
    };

    static Program link(bool withFilter);
    void prepare(const DrawList& list, const Rect& viewport);
    void redrawCall(const DrawCall& call, const PixelBox& within, const Rect& reach, Point surfaceSize);
    static void drawRun(std::size_t first, std::size_t count);
    static void drawQuads(std::size_t first, std::size_t count);
    void useProgram(const std::optional<ColorMatrix>& filter, Point surfaceSize) const;
    void bindPicture(const std::shared_ptr<Picture>& picture);
    void forgetFreedPictures();

    Program _plain;
    Program _filtering;
    std::map<std::weak_ptr<Picture>, unsigned, std::owner_less<>> _textures;
    std::vector<Rect> _bounds; ///< Of each quad of the list that `redraw` draws.
};

} // namespace pelmora
