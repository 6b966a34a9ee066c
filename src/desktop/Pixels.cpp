#include "desktop/Pixels.h"

#include <SDL_image.h>

#include <mutex>

namespace pelmora {

namespace {

constexpr int BYTES_PER_PIXEL = 4;

Bitmap decodeBitmap(std::string_view bytes) {
    const SdlSurface decoded = decodeSurface(bytes);
    const SdlSurface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        return {};
    }
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {first, first + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h}};
}

} // namespace

SdlSurface decodeSurface(std::string_view bytes) {
    static std::once_flag decodersLoaded;
    std::call_once(decodersLoaded, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
    return SdlSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

PremultipliedBitmap premultiplied(HostPicture::Content content) {
    if (auto* ready = std::get_if<PremultipliedBitmap>(&content)) {
        return std::move(*ready);
    }
    const auto* bytes = std::get_if<std::string>(&content);
    Bitmap bitmap = bytes != nullptr ? decodeBitmap(*bytes) : std::move(std::get<Bitmap>(content));
    const int pitch = bitmap.width * BYTES_PER_PIXEL;
    if (bitmap.pixels.empty() || bitmap.pixels.size() != static_cast<std::size_t>(pitch) * bitmap.height) {
        return {};
    }
    // SDL offers this for one format only; all that matters is that alpha is the fourth byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
    return {std::move(bitmap)};
}

void savePng(Bitmap bitmap, const std::filesystem::path& path) {
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
    }
}

} // namespace pelmora
