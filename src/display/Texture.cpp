/*
 * Textures are views on a shared Source: a whole texture and its regions point to the same one, so
 * dropping the picture there reaches them all at once. Regions are kept in texture units, measured
 * from the corner of the whole picture. An atlas reads named rectangles from XML and turns them
 * into regions of its texture.
 */
#include "display/Texture.h"

#include "base/Numbers.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace pelmora {

// A picture 512 pixels wide at a scale of 2 is 256 units wide.
Texture::Texture(std::shared_ptr<Picture> picture, double scale)
    : _region{0, 0, picture->width() / scale, picture->height() / scale} {
    // The pointer is moved only here, after the region has been measured from it.
    _source = std::make_shared<Source>(Source{std::move(picture), _region.width, _region.height});
}

// Offsets add up, so a region of a region still counts from the whole picture: 10 inside a parent
// at 100 gives 110.
Texture::Texture(const Texture& parent, const Rect& region)
    : _source(parent._source),
      _region{parent._region.x + region.x, parent._region.y + region.y, region.width, region.height},
      _isRegion(true) {}

std::shared_ptr<Texture> Texture::fromBytes(std::string bytes) {
    auto picture = platform().graphics->decodePicture(std::move(bytes));
    return picture ? std::make_shared<Texture>(std::move(picture)) : nullptr;
}

// In a picture 256 units wide, x 32 of a region that starts at 64 gives 96 / 256 = 0.375.
Rect Texture::uvOf(const Rect& area) const {
    return {(_region.x + area.x) / _source->width, (_region.y + area.y) / _source->height, area.width / _source->width,
            area.height / _source->height};
}

void Texture::dispose() {
    if (!_isRegion) {
        _source->picture = nullptr;
    }
}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view description)
    : _texture(std::move(texture)) {
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size()) || !document.child("TextureAtlas")) {
        throw std::runtime_error("not an atlas description");
    }
    for (const pugi::xml_node& node : document.child("TextureAtlas").children("SubTexture")) {
        // A number that parseReal cannot read counts as 0 and does not reject the atlas.
        const auto number = [&](const char* name) { return parseReal(node.attribute(name).value()).value_or(0); };
        addRegion(node.attribute("name").value(), {number("x"), number("y"), number("width"), number("height")});
    }
}

void TextureAtlas::addRegion(const std::string& name, const Rect& region) {
    // A repeated name replaces the earlier region; textures already handed out stay as they were.
    _regions[name] = std::make_shared<Texture>(*_texture, region);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

} // namespace pelmora
