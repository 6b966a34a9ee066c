#pragma once

#include "base/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pelmora {

class Picture;

/// A whole picture, or a region of one.
class Texture {
public:
    /// `scale` is the number of the picture's pixels to one unit of the texture.
    explicit Texture(std::shared_ptr<Picture> picture, double scale = 1);

    /// A region, in the coordinates of `parent`.
    Texture(const Texture& parent, const Rect& region);

    /// From PNG or JPEG bytes, such as a download; nothing when they are neither.
    static std::shared_ptr<Texture> fromBytes(std::string bytes);

    [[nodiscard]] double width() const { return _region.width; }
    [[nodiscard]] double height() const { return _region.height; }

    /// Where a rectangle of this texture lies in the picture, from 0 to 1.
    [[nodiscard]] Rect uvOf(const Rect& area) const;

    /// Null once the whole texture has been disposed.
    [[nodiscard]] const std::shared_ptr<Picture>& picture() const { return _source->picture; }
    [[nodiscard]] bool sharesPictureWith(const Texture& other) const { return _source == other._source; }

    /// A whole texture lets go of its picture, for all its regions too. Disposing a region spares the picture.
    void dispose();

private:
    struct Source {
        std::shared_ptr<Picture> picture;
        double width;
        double height;
    };

    std::shared_ptr<Source> _source;
    Rect _region;
    bool _isRegion = false;
};

/// The named regions of one texture.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    /// Reads `<TextureAtlas><SubTexture name x y width height/>...`. Throws when the text is no such description.
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view description);

    void addRegion(const std::string& name, const Rect& region);

    /// Null for an unknown name.
    [[nodiscard]] std::shared_ptr<Texture> getTexture(std::string_view name) const;
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }

    void dispose() { _texture->dispose(); }

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _regions;
};

} // namespace pelmora
