/*
 * Lays out text as textured quads and keeps the result until something it depends on changes.
 * Setters drop the cached layout, and the next call for bounds or rendering composes a new one.
 * Composing splits the text into lines in font units, scales them to the text size, shrinks that
 * size if asked, and then aligns the lines in the box. Sizes in a Line are in font units; those in
 * a Block and a Layout are local coordinates.
 */
#include "display/text/TextField.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "display/Display.h"
#include "display/Painter.h"
#include "display/Texture.h"
#include "display/text/BitmapFont.h"

#include <cmath>
#include <limits>

namespace pelmora {

namespace {

constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
constexpr double SMALLEST_SIZE = 4;

/// One line, in the font's own units.
struct Line {
    // Each glyph with its x on the line. The pointers lead into the font's table, so the font must
    // outlive the line.
    std::vector<std::pair<const BitmapFont::Glyph*, double>> glyphs;
    double width = 0;
};

Line lineOf(const BitmapFont& font, std::u32string_view letters) {
    Line line;
    char32_t previous = 0;
    for (const char32_t letter : letters) {
        // Names come from outside and may hold any letter.
        const BitmapFont::Glyph* glyph = font.glyph(letter) != nullptr ? font.glyph(letter) : font.glyph(U'?');
        if (glyph != nullptr) {
            // Kerning goes by the real letters, even where a question mark stands in. With
            // advances of 10 and a kerning of -1, the second glyph starts at 9 and the line is 19
            // wide.
            line.width += font.kerning(std::exchange(previous, letter), letter);
            line.glyphs.emplace_back(glyph, line.width);
            line.width += glyph->advance;
        }
    }
    return line;
}

/// How many letters go on the first line: whole words where possible, and one letter at least.
std::size_t fittingLength(const BitmapFont& font, std::u32string_view letters, double maxWidth) {
    if (maxWidth == UNLIMITED) {
        return letters.size();
    }
    // Taking one letter even when it is too wide lets linesOf advance; a length of 0 would keep
    // its loop running forever.
    std::size_t length = std::min<std::size_t>(1, letters.size());
    while (length < letters.size() && lineOf(font, letters.substr(0, length + 1)).width <= maxWidth) {
        ++length;
    }
    // The search includes the letter just after the fitting ones. For "one two", room for three or
    // for five letters gives "one" both times. Without a blank past the start, the word itself is
    // cut.
    const std::size_t blank = letters.rfind(U' ', length);
    return length == letters.size() || blank == std::u32string_view::npos || blank == 0 ? length : blank;
}

std::vector<Line> linesOf(const BitmapFont& font, const std::string& text, double maxWidth) {
    std::vector<Line> lines;
    // The pair "\r\n" is replaced first, or it would count as two breaks.
    for (const std::string& paragraph : split(replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n")) {
        const std::u32string letters = decodeUtf8(paragraph);
        std::u32string_view rest = letters;
        // The body runs once even for an empty paragraph, so a blank line keeps its height.
        do {
            const std::size_t length = fittingLength(font, rest, maxWidth);
            lines.push_back(lineOf(font, rest.substr(0, length)));
            rest.remove_prefix(length);
            // The one blank at which the line broke is dropped, so it does not indent the next
            // line.
            rest.remove_prefix(rest.starts_with(U' ') ? 1 : 0);
        } while (!rest.empty());
    }
    return lines;
}

/// The lines of a text at one size, with its measures in local coordinates.
struct Block {
    // For a font of size 40, line height 50 and box height 40, text of size 20 has scale 0.5. A
    // leading of 7 makes the pitch 50 * 1.1 * 0.5 = 27.5, and three lines are 20 + 2 * 27.5 = 75
    // high. There must be at least one line.
    Block(const BitmapFont& font, const std::string& text, double size, double leading, double wrapWidth)
        : scale(size / font.size()),
          pitch(font.lineHeight() * (1 + leading / TextFormat::LEADING_PER_LINE) * scale),
          lines(linesOf(font, text, wrapWidth / scale)),
          width(std::ranges::max(lines, {}, &Line::width).width * scale),
          height(font.boxHeight() * scale + pitch * static_cast<double>(lines.size() - 1)) {}

    // Members are initialised in this order: scale must precede pitch and lines, and lines must
    // precede width and height.
    double scale;
    double pitch;
    std::vector<Line> lines;
    double width;
    double height;
};

/// The share of the spare room that lies before the text: 0, a half or 1.
template <class Align>
double shareBefore(Align align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format, TextOptions options)
    : _boxWidth(width), _boxHeight(height), _text(std::move(text)), _format(std::move(format)), _options(options) {}

void TextField::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
    }
}

TextFormat& TextField::editFormat() {
    // The layout is dropped before the caller writes, so a change through a reference kept past
    // the next layout would go unnoticed.
    _layout.reset();
    return _format;
}

TextOptions& TextField::editOptions() {
    _layout.reset();
    return _options;
}

void TextField::setWidth(double width) {
    if (sizesWidth()) {
        DisplayObject::setWidth(width);
    } else {
        // The box is kept in local units: a width of 100 at scale 2 stores 50. At scale 0 the
        // width is stored as given, to avoid dividing by zero.
        _boxWidth = scaleX() != 0 ? width / std::abs(scaleX()) : width;
        _layout.reset();
    }
}

void TextField::setHeight(double height) {
    if (sizesHeight()) {
        DisplayObject::setHeight(height);
    } else {
        _boxHeight = scaleY() != 0 ? height / std::abs(scaleY()) : height;
        _layout.reset();
    }
}

void TextField::render(Painter& painter) const {
    if (const Layout& laid = layout(); laid.font) {
        painter.drawQuads(laid.font->texture().get(), laid.quads);
    }
}

bool TextField::sizesWidth() const {
    return _options.autoSize == AutoSize::Horizontal || _options.autoSize == AutoSize::Both;
}

bool TextField::sizesHeight() const {
    return _options.autoSize == AutoSize::Vertical || _options.autoSize == AutoSize::Both;
}

const TextField::Layout& TextField::layout() const {
    if (!_layout) {
        _layout = compose();
    }
    return *_layout;
}

TextField::Layout TextField::compose() const {
    // Starting with the fixed box gives the field bounds even when the font is missing.
    Layout laid{display().font(_format.font), {}, {0, 0, _boxWidth, _boxHeight}, {}};
    if (!laid.font) {
        noteProblem("missing font: " + _format.font);
        return laid;
    }
    const BitmapFont& font = *laid.font;
    const double wrapWidth = _options.wordWrap && !sizesWidth() ? _boxWidth : UNLIMITED;
    const bool shrinks = _options.autoScale && _options.autoSize == AutoSize::None;
    double size = _format.size;
    Block block(font, _text, size, _format.leading, wrapWidth);
    // Each step lays the text out afresh, since a smaller size can change the line breaks. It
    // stops at the first size that fits or that is no longer above the smallest, so very long text
    // may still stick out.
    while (shrinks && size > SMALLEST_SIZE && (block.width > _boxWidth || block.height > _boxHeight)) {
        block = Block(font, _text, --size, _format.leading, wrapWidth);
    }
    laid.box.width = sizesWidth() ? block.width : _boxWidth;
    laid.box.height = sizesHeight() ? block.height : _boxHeight;

    // Glyph offsets include the font's box top, so it is taken off to put the line's box, not the
    // offsets' origin, at the aligned place.
    double top = (laid.box.height - block.height) * shareBefore(_format.verticalAlign) - font.boxTop() * block.scale;
    for (const Line& line : block.lines) {
        // Lines are aligned one by one. A line wider than the box has negative spare room, so when
        // centred it overhangs equally on both sides.
        const double left = (laid.box.width - line.width * block.scale) * shareBefore(_format.horizontalAlign);
        for (const auto& [glyph, x] : line.glyphs) {
            const Rect box{left + (x + glyph->offset.x) * block.scale, top + glyph->offset.y * block.scale,
                           glyph->region.width * block.scale, glyph->region.height * block.scale};
            // A glyph without area, as a space often is, takes up width but adds no quad and does
            // not extend the ink.
            if (!box.isEmpty()) {
                // The first box replaces the default rectangle, so the ink surrounds the glyphs
                // alone.
                laid.ink = laid.quads.empty() ? box : laid.ink.united(box);
                laid.quads.push_back(MeshQuad::upright(box, font.texture()->uvOf(glyph->region), _format.color));
            }
        }
        top += block.pitch;
    }
    return laid;
}

} // namespace pelmora
