/*
 * Wraps a file's bytes or raw pixels as a picture whose size is known before anything is decoded.
 * For a file, the signature picks the PNG or JPEG reader. An unrecognised or cut-off header comes
 * out as size zero, which is refused along with oversized pictures.
 */
#include "host/HostPicture.h"

#include <string_view>

namespace pelmora {

namespace {

struct Size {
    std::size_t width = 0;
    std::size_t height = 0;
};

// Clamps the start, so that a read past the end takes fewer bytes or none instead of throwing.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

Size jpegSize(std::string_view bytes) {
    constexpr std::size_t FIRST_FRAME_MARKER = 0xFFC0;
    constexpr std::size_t LAST_FRAME_MARKER = 0xFFC3;
    // Segments follow the two-byte start mark. A segment's length counts its own two bytes but not
    // the marker's, hence the extra 2, which also keeps the walk moving when the length is 0.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::size_t marker = bigEndian(bytes, at, 2);
        if (marker >= FIRST_FRAME_MARKER && marker <= LAST_FRAME_MARKER) {
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
    }
    return {};
}

Size sizeOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() >= 24) {
        return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    return bytes.starts_with("\xFF\xD8") ? jpegSize(bytes) : Size{};
}

} // namespace

std::shared_ptr<HostPicture> HostPicture::fromFile(std::string bytes) {
    const auto [width, height] = sizeOf(bytes);
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        return nullptr;
    }
    return std::make_shared<HostPicture>(static_cast<int>(width), static_cast<int>(height), std::move(bytes));
}

std::shared_ptr<HostPicture> HostPicture::fromBitmap(Bitmap bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    return std::make_shared<HostPicture>(width, height, std::move(bitmap));
}

} // namespace pelmora
