#pragma once

#include "base/Geometry.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace pelmora {

class Texture;

/// Letters cut from a texture, as a BMFont XML description lays them out.
class BitmapFont {
public:
    struct Glyph {
        Rect region;
        Point offset;
        double advance = 0;
    };

    /// `glyphScale` multiplies every glyph's numbers, for a texture smaller than the one described; the font's size and
    /// line height stay as written. Throws when the text is no font description.
    BitmapFont(std::shared_ptr<Texture> texture, std::string_view description, double glyphScale = 1);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }
    [[nodiscard]] double size() const { return _size; }
    [[nodiscard]] double lineHeight() const { return _lineHeight; }

    /// The box of one line among the glyphs' offsets: an em high, with the capitals in its middle. Unlike the line
    /// height it follows the glyph scale, so that a label is centred alike in every asset set.
    [[nodiscard]] double boxTop() const { return _boxTop; }
    [[nodiscard]] double boxHeight() const { return _boxHeight; }

    /// Null for a letter that the font lacks.
    [[nodiscard]] const Glyph* glyph(char32_t letter) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

    /// Whether every letter but the line breaks has a glyph.
    [[nodiscard]] bool hasGlyphs(std::string_view text) const;

private:
    std::shared_ptr<Texture> _texture;
    double _size = 0;
    double _lineHeight = 0;
    double _boxTop = 0;
    double _boxHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
};

} // namespace pelmora
