/*
 * Reads a font description into two lookup tables, one of glyphs by letter and one of kernings by
 * letter pair. The constructor does all the parsing and scaling, and afterwards the tables are
 * only read. It also derives a line box from the capital H, which text layout uses to centre lines
 * by their capitals.
 */
#include "display/text/BitmapFont.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace pelmora {

namespace {

double numberOf(const pugi::xml_node& node, const char* attribute) {
    return parseReal(node.attribute(attribute).value()).value_or(0);
}

std::uint64_t pairOf(char32_t first, char32_t second) {
    // The first letter fills the high 32 bits and the second the low 32, so "AV" and "VA" have
    // different keys.
    return std::uint64_t{first} << 32U | second;
}

} // namespace

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, std::string_view description, double glyphScale)
    : _texture(std::move(texture)) {
    pugi::xml_document document;
    document.load_buffer(description.data(), description.size());
    const pugi::xml_node font = document.child("font");
    // Descriptions may give the size as a negative number; only its magnitude counts here. A
    // missing size reads as 0 and is refused below.
    _size = std::abs(numberOf(font.child("info"), "size"));
    _lineHeight = numberOf(font.child("common"), "lineHeight");
    if (!_texture || _size == 0) {
        throw std::runtime_error("a font needs a texture and a description with a size");
    }
    for (const pugi::xml_node& node : font.child("chars").children("char")) {
        const auto scaled = [&](const char* attribute) { return numberOf(node, attribute) * glyphScale; };
        _glyphs[node.attribute("id").as_uint()] = {{scaled("x"), scaled("y"), scaled("width"), scaled("height")},
                                                   {scaled("xoffset"), scaled("yoffset")},
                                                   scaled("xadvance")};
    }
    for (const pugi::xml_node& node : font.child("kernings").children("kerning")) {
        _kernings[pairOf(node.attribute("first").as_uint(), node.attribute("second").as_uint())] =
            numberOf(node, "amount") * glyphScale;
    }
    _boxHeight = _size * glyphScale;
    if (const Glyph* capital = glyph(U'H')) {
        // With a box height of 40 and an H of height 28 at offset 8, the top is 8 + (28 - 40) / 2
        // = 2, which leaves 6 above and below the H. Without an H it stays 0.
        _boxTop = capital->offset.y + (capital->region.height - _boxHeight) / 2;
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t letter) const {
    const auto found = _glyphs.find(letter);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairOf(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

bool BitmapFont::hasGlyphs(std::string_view text) const {
    // Line breaks are exempt because they split the text and are not drawn.
    return std::ranges::all_of(decodeUtf8(text),
                               [this](char32_t letter) { return letter == U'\n' || letter == U'\r' || glyph(letter); });
}

} // namespace pelmora
