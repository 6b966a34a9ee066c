/*
 * Checks that a PNG is decoded to RGBA bytes with the colour multiplied by alpha, whatever surface
 * format it was saved from. pngOf writes a tiny picture into memory, and the test compares what
 * premultiplied makes of it byte by byte.
 */
#include "desktop/Pixels.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

/// A PNG of two pixels, a colour with alpha 128 and one without, saved from a surface of the given format.
std::string pngOf(Uint32 format) {
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format));
    const SDL_Color colors[] = {{200, 100, 50, 128}, {10, 20, 30, 255}};
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        SDL_SetPaletteColors(surface->format->palette, colors, 0, 2);
        // Here a pixel is a palette index. The first one is 0 already, as SDL clears a new
        // surface.
        static_cast<Uint8*>(surface->pixels)[1] = 1;
    } else {
        for (int x = 0; x < 2; ++x) {
            const auto& [r, g, b, a] = colors[x];
            static_cast<Uint32*>(surface->pixels)[x] = SDL_MapRGBA(surface->format, r, g, b, a);
        }
    }
    std::string file(1024, '\0');
    SDL_RWops* const out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface.get(), out, 0), 0) << IMG_GetError();
    // Cuts the buffer down to the bytes that were written.
    file.resize(SDL_RWtell(out));
    SDL_RWclose(out);
    return file;
}

TEST(Pixels, PremultipliesWhatHasAlphaWhateverTheFilesFormat) {
    // With alpha 128, 200 becomes 200 * 128 / 255 = 100, and 100 and 50 become 50 and 25.
    const std::vector<std::uint8_t> translucent{100, 50, 25, 128, 10, 20, 30, 255};
    // RGB888 has no room for alpha, so the 128 is lost on saving and the colour stays whole.
    const std::vector<std::uint8_t> opaque{200, 100, 50, 255, 10, 20, 30, 255};
    const struct {
        Uint32 format;
        std::vector<std::uint8_t> pixels;
    } cases[] = {{SDL_PIXELFORMAT_RGBA32, translucent},
                 {SDL_PIXELFORMAT_ARGB8888, translucent},
                 {SDL_PIXELFORMAT_INDEX8, translucent},
                 {SDL_PIXELFORMAT_RGB888, opaque}};
    for (const auto& [format, pixels] : cases) {
        const PremultipliedBitmap bitmap = premultiplied(pngOf(format));
        EXPECT_EQ(bitmap.width, 2);
        EXPECT_EQ(bitmap.pixels, pixels) << SDL_GetPixelFormatName(format);
    }
    EXPECT_TRUE(premultiplied(std::string("not a picture")).pixels.empty());
}

} // namespace
} // namespace pelmora
