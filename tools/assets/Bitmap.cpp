/*
 * Does the pixel work between drawing and writing: views for cairo, pasting, halving, tinting, and
 * conversion to and from file formats. Colours stay premultiplied until png() converts a copy to
 * straight alpha. packed() and unpack() form a pair that carries the values unaltered, so
 * unpacking the result of png() gives straight alpha, which differs wherever a pixel is partly
 * transparent.
 */
#include "Bitmap.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace pelmora::assets {
namespace {

constexpr int JPEG_QUALITY = 92;

uint32_t channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

uint32_t withStraightAlpha(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Zero would be a division by zero, and full alpha leaves the colours as they are.
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    uint32_t result = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        // Divides with rounding: at alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. The
        // cap keeps a channel larger than its alpha from spilling into the next byte.
        result |= std::min(255U, (channel(pixel, shift) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

} // namespace

// Cairo draws straight into _pixels, whose rows follow each other without padding, hence the
// stride of four bytes per pixel.
Surface Bitmap::surface() {
    auto* const bytes = reinterpret_cast<unsigned char*>(_pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, _width, _height, _width * 4),
            cairo_surface_destroy};
}

Canvas Bitmap::canvas() {
    // The temporary surface is released at the end of this statement, but the cairo context holds
    // its own reference to it.
    return {cairo_create(surface().get()), cairo_destroy};
}

void Bitmap::paste(const Bitmap& source, int left, int top, int border) {
    for (int y = -border; y < source._height + border; ++y) {
        // Clamping repeats the edges: with a width of 8 and a border of 2, columns -2 to 9 read 0,
        // 0, 0 to 7, 7, 7. The source must not be empty, and the page needs room for the border,
        // since at() checks no range.
        const int row = std::clamp(y, 0, source._height - 1);
        for (int x = -border; x < source._width + border; ++x) {
            at(left + x, top + y) = source.at(std::clamp(x, 0, source._width - 1), row);
        }
    }
}

Bitmap Bitmap::halved() const {
    Bitmap half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                // Averages four premultiplied pixels, so transparent ones add no colour of their
                // own. The 2 added below rounds: 255, 255, 0, 0 give 128. With an odd size the
                // last column or row is left out.
                const uint32_t sum = channel(at(2 * x, 2 * y), shift) + channel(at(2 * x + 1, 2 * y), shift) +
                                     channel(at(2 * x, 2 * y + 1), shift) + channel(at(2 * x + 1, 2 * y + 1), shift);
                half.at(x, y) |= (sum + 2) / 4 << shift;
            }
        }
    }
    return half;
}

Bitmap Bitmap::tinted(uint32_t rgb) const {
    Bitmap result = *this;
    for (uint32_t& pixel : result._pixels) {
        uint32_t product = pixel & 0xFF000000;
        for (const int shift : {0, 8, 16}) {
            // The tint can only darken, so no channel grows beyond its alpha: 200 tinted with 128
            // gives 100.
            product |= channel(pixel, shift) * channel(rgb, shift) / 255 << shift;
        }
        pixel = product;
    }
    return result;
}

std::string Bitmap::png() const {
    Bitmap straight = *this;
    std::ranges::transform(_pixels, straight._pixels.begin(), withStraightAlpha);
    return straight.packed();
}

std::string Bitmap::jpeg() const {
    std::vector<uint8_t> rgb;
    rgb.reserve(_pixels.size() * 3);
    for (const uint32_t pixel : _pixels) {
        // Red, green, blue is the order the encoder expects. Alpha is dropped, and as the colours
        // are premultiplied, transparent parts look as if laid on black.
        for (const int shift : {16, 8, 0}) {
            rgb.push_back(static_cast<uint8_t>(channel(pixel, shift)));
        }
    }
    std::string bytes;
    // The encoder delivers its output in pieces, so each call must append.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, _width, _height, 3, rgb.data(), JPEG_QUALITY)) {
        throw std::runtime_error("cannot encode a JPEG");
    }
    return bytes;
}

std::string Bitmap::packed() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha.
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write replaces it with the true size, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

Bitmap Bitmap::unpack(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // Has to be set between the two calls, because the first fills in the format of the file
        // and the second converts to the one found here.
        image.format = PNG_FORMAT_BGRA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) {
            return bitmap;
        }
    }
    throw std::runtime_error(std::string("cannot decode a PNG: ") + image.message);
}

} // namespace pelmora::assets
