#pragma once

#include "platform/Graphics.h"

#include <map>

namespace pelmora {

/// Draws draw lists with OpenGL ES 2. It lives inside one GL context, whose end frees all that it made.
class Renderer {
public:
    /// Throws when the shader does not compile.
    Renderer();

    /// Draws a surface of the given size into a viewport, in GL's pixels from the bottom left, with black around it.
    void draw(const DrawList& list, Point surfaceSize, const Rect& viewport);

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
    static void drawQuads(std::size_t first, std::size_t count);
    void useProgram(const std::optional<ColorMatrix>& filter, Point surfaceSize) const;
    void bindPicture(const std::shared_ptr<Picture>& picture);
    void forgetFreedPictures();

    Program _plain;
    Program _filtering;
    std::map<std::weak_ptr<Picture>, unsigned, std::owner_less<>> _textures;
};

} // namespace pelmora
