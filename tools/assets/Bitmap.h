#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::assets {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels in cairo's format: premultiplied 0xAARRGGBB.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

    int width() const { return _width; }
    int height() const { return _height; }
    uint32_t& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    uint32_t at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// Views for cairo; the bitmap must outlive them.
    Surface surface();
    Canvas canvas();

    /// Copies a bitmap in and repeats its edge pixels `border` times all round.
    void paste(const Bitmap& source, int left, int top, int border);
    Bitmap halved() const;
    Bitmap tinted(uint32_t rgb) const;

    std::string png() const;
    std::string jpeg() const;

    /// A lossless form for the cache: unlike `png` it keeps the premultiplied values.
    std::string packed() const;
    static Bitmap unpack(std::string_view bytes);

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
};

} // namespace pelmora::assets
