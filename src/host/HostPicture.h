#pragma once

#include "platform/Graphics.h"

#include <utility>
#include <variant>

namespace pelmora {

struct PremultipliedBitmap : Bitmap {};

/// A picture on its way to the renderer: a file's bytes, or pixels. A game that is never drawn never decodes one.
class HostPicture : public Picture {
public:
    using Content = std::variant<std::string, Bitmap, PremultipliedBitmap>;

    static constexpr int MAX_SIDE = 8192;

    HostPicture(int width, int height, Content content)
        : _width(width), _height(height), _content(std::move(content)) {}

    /// Reads the size from a PNG or JPEG header. Nothing for other bytes or an absurd size.
    static std::shared_ptr<HostPicture> fromFile(std::string bytes);
    static std::shared_ptr<HostPicture> fromBitmap(Bitmap bitmap);

    [[nodiscard]] int width() const override { return _width; }
    [[nodiscard]] int height() const override { return _height; }

    /// Hands the content over; once the renderer has it, the picture needs no copy.
    Content takeContent() { return std::exchange(_content, {}); }

private:
    const int _width;
    const int _height;
    Content _content;
};

} // namespace pelmora
