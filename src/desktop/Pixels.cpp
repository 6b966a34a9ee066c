/*
 * Turns a picture's content into premultiplied RGBA bytes for a texture, and writes RGBA bytes out
 * as PNG. Encoded bytes go through a surface into a tightly packed bitmap, whose colours are then
 * multiplied by alpha unless the decoded format rules transparency out. Failure travels as an
 * empty value, from a null surface to a bitmap without pixels; only `savePng` throws.
 */
#include "desktop/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace pelmora {

namespace {

constexpr int BYTES_PER_PIXEL = 4;

/// Four bytes a pixel, and whether every pixel is opaque: a picture without alpha is premultiplied as it stands.
std::pair<Bitmap, bool> decodeBitmap(std::string_view bytes) {
    const SdlSurface decoded = decodeSurface(bytes);
    if (!decoded) {
        return {};
    }
    const Uint32 format = decoded->format->format;
    // A palette may hold alpha, and a colour key hides pixels in a format without it, so both
    // count as transparent. A wrong "opaque" would skip the multiplication by alpha.
    const bool mayBeTransparent = SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_ALPHA(format) ||
                                  SDL_HasColorKey(decoded.get()) == SDL_TRUE;
    const bool isOpaque = !mayBeTransparent;
    const int pitch = decoded->w * BYTES_PER_PIXEL;
    Bitmap bitmap{decoded->w, decoded->h, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * decoded->h)};
    // Straight into the bitmap; SDL converts pixels with a palette only by way of another surface.
    if (SDL_ConvertPixels(decoded->w, decoded->h, format, decoded->pixels, decoded->pitch, SDL_PIXELFORMAT_RGBA32,
                          bitmap.pixels.data(), pitch) == 0) {
        return {std::move(bitmap), isOpaque};
    }
    const SdlSurface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The copy below takes all rows as one block, so padding at the end of rows would shift the
    // picture.
    if (!surface || surface->pitch != pitch) {
        return {};
    }
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    std::copy(first, first + bitmap.pixels.size(), bitmap.pixels.begin());
    return {std::move(bitmap), isOpaque};
}

} // namespace

SdlSurface decodeSurface(std::string_view bytes) {
    static std::once_flag decodersLoaded;
    std::call_once(decodersLoaded, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL_TRUE closes the stream on failure too. The stream borrows the bytes, which need to last
    // only for this call.
    return SdlSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

PremultipliedBitmap premultiplied(HostPicture::Content content) {
    if (auto* ready = std::get_if<PremultipliedBitmap>(&content)) {
        return std::move(*ready);
    }
    const auto* bytes = std::get_if<std::string>(&content);
    auto [bitmap, isOpaque] =
        bytes != nullptr ? decodeBitmap(*bytes) : std::pair(std::move(std::get<Bitmap>(content)), false);
    const int pitch = bitmap.width * BYTES_PER_PIXEL;
    // Keeps SDL from running past the buffer: 2 by 3 pixels must come with exactly 24 bytes.
    if (bitmap.pixels.empty() || bitmap.pixels.size() != static_cast<std::size_t>(pitch) * bitmap.height) {
        return {};
    }
    if (isOpaque) {
        return {std::move(bitmap)};
    }
    // SDL offers this for one format only; all that matters is that alpha is the fourth byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    // Works in place. Red and blue trade places under this format, but both are scaled alike: 200
    // with alpha 128 becomes about 100.
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
    return {std::move(bitmap)};
}

void savePng(Bitmap bitmap, const std::filesystem::path& path) {
    // The surface borrows the bitmap's pixels and is destroyed before it.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
    }
}

} // namespace pelmora
