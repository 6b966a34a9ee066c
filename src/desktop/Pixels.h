#pragma once

#include "desktop/Handle.h"
#include "host/HostPicture.h"

#include <SDL.h>

#include <filesystem>

namespace pelmora {

using SdlSurface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Null for bytes that are no picture.
SdlSurface decodeSurface(std::string_view bytes);

/// A picture's content in the form that the renderer uploads; without pixels when it cannot be decoded. Any thread may
/// call it.
PremultipliedBitmap premultiplied(HostPicture::Content content);

/// Throws, naming the file, when it cannot be written.
void savePng(Bitmap bitmap, const std::filesystem::path& path);

} // namespace pelmora
