/*
 * Makes a bitmap font in three steps: measure the glyphs, arrange them on a page, and describe the
 * result in XML. The order matters, since the description and the drawing both read the positions
 * that arrange() sets. Drawing is put off in a closure, so the pixels cost nothing until someone
 * asks for them. Measuring and drawing each open the typeface anew, and both load letters without
 * hinting so that their boxes agree.
 */
#include "Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <utility>

namespace pelmora::assets {
namespace {

constexpr auto LETTERS = std::to_array<std::pair<char32_t, char32_t>>({
    {0x20, 0x7E},     {0xA0, 0xFF},                     // ASCII, Latin-1
    {0x104, 0x107},   {0x118, 0x119},   {0x11E, 0x11F}, // the further accents of players' names
    {0x130, 0x131},   {0x141, 0x144},   {0x152, 0x153},   {0x15A, 0x15B},   {0x15E, 0x161},
    {0x178, 0x17E},   {0x2BC, 0x2BC},   {0x401, 0x401},   {0x404, 0x404},   {0x406, 0x407}, // Cyrillic
    {0x410, 0x44F},   {0x451, 0x451},   {0x454, 0x454},   {0x456, 0x457},   {0x490, 0x491},
    {0x2013, 0x2014}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2022, 0x2022}, // punctuation
    {0x2026, 0x2026}, {0x202F, 0x202F}, {0x2116, 0x2116}, {0x2122, 0x2122}, {0x20A9, 0x20A9},
    {0x20AC, 0x20AC}, {0x20B4, 0x20B4}, {0x20B9, 0x20BA}, // currencies
});

/// Clear pixels between glyphs: one is left on each side when the page is halved.
constexpr int GAP = 4;

// The box of a letter, in pixels. left and top lead from the pen on the baseline to the box's
// corner, with top counted upwards; x and y are that corner on the page and stay 0 until arrange()
// runs.
struct Glyph {
    char32_t letter;
    int width;
    int height;
    int left;
    int top;
    double advance;
    int x = 0;
    int y = 0;
};

// Goes up to the next even number, for negative values too: 3 becomes 4 and -3 becomes -2.
int evenUp(int value) {
    return value + (value & 1);
}

class Typeface {
public:
    explicit Typeface(const FontRecipe& recipe) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // The member takes the library before the face is opened, so it is released even if the
        // constructor throws below.
        _library.reset(library);
        if (!library || FT_New_Face(library, recipe.typeface.c_str(), 0, &_face) != 0) {
            throw SourceError(recipe.typeface.string(), "is not a typeface that can be read");
        }
        FT_Set_Pixel_Sizes(_face, 0, recipe.size);
    }

    /// The letter's slot, good until the next call, or null when the typeface lacks the letter.
    FT_GlyphSlot load(char32_t letter, FT_Int32 flags) const {
        // FreeType gives index 0 for a letter that the typeface lacks; without this test its
        // placeholder glyph would be used.
        const FT_UInt index = FT_Get_Char_Index(_face, letter);
        return index != 0 && FT_Load_Glyph(_face, index, flags | FT_LOAD_NO_HINTING) == 0 ? _face->glyph : nullptr;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr; // owned by the library
};

/// Boxes are grown to even pixels so that the halved page still holds each glyph whole.
std::vector<Glyph> measure(const FontRecipe& recipe) {
    const Typeface typeface(recipe);
    std::vector<Glyph> glyphs;
    for (const auto& [first, last] : LETTERS) {
        for (char32_t letter = first; letter <= last; ++letter) {
            if (FT_GlyphSlot slot = typeface.load(letter, FT_LOAD_DEFAULT)) {
                // Negating twice rounds the left edge down, while the top is rounded up, so the
                // box only grows. A bitmap 7 wide with bitmap_left 3 gets left 2 and width 7 + 3 -
                // 2 = 8.
                const int left = -evenUp(-slot->bitmap_left);
                const int top = evenUp(slot->bitmap_top);
                // FreeType counts the advance in 64ths of a pixel, so 1184 means 18.5.
                glyphs.push_back({letter, evenUp(static_cast<int>(slot->bitmap.width) + slot->bitmap_left - left),
                                  evenUp(static_cast<int>(slot->bitmap.rows) + top - slot->bitmap_top), left, top,
                                  static_cast<double>(slot->advance.x) / 64});
            }
        }
    }
    return glyphs;
}

/// Puts the glyphs on shelves, tallest first, and returns the height that they take.
int arrange(std::vector<Glyph>& glyphs, int pageWidth) {
    // With the tallest first, a shelf's first glyph sets its height and little room is lost. The
    // stable sort keeps equal heights in letter order.
    std::ranges::stable_sort(glyphs, std::greater(), &Glyph::height);
    int x = GAP;
    int y = GAP;
    int shelf = 0;
    for (Glyph& glyph : glyphs) {
        // On a page 64 wide, glyphs 20 wide go to x 4 and 28; a third would end at 52 + 20 + 4 =
        // 76, so it opens a new shelf. As GAP and all boxes are even, every x and y stays even
        // too, which halving the page relies on.
        if (x + glyph.width + GAP > pageWidth) {
            x = GAP;
            y += std::exchange(shelf, 0) + GAP;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + GAP;
        shelf = std::max(shelf, glyph.height);
    }
    return y + shelf + GAP;
}

Bitmap drawPage(const FontRecipe& recipe, const std::vector<Glyph>& glyphs, int height) {
    const Typeface typeface(recipe);
    Bitmap page(recipe.pageWidth, height);
    for (const Glyph& glyph : glyphs) {
        // The glyphs come from measure() with the same recipe, so letters that the typeface lacks
        // are already left out.
        FT_GlyphSlot slot = typeface.load(glyph.letter, FT_LOAD_RENDER);
        // The bitmap sits inside its grown box: bitmap_left 3 in a box with left 2 starts one
        // pixel in.
        const int left = glyph.x + slot->bitmap_left - glyph.left;
        const int top = glyph.y + glyph.top - slot->bitmap_top;
        for (int y = 0; y < static_cast<int>(slot->bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(slot->bitmap.width); ++x) {
                // The coverage goes into all four bytes, so 0x80 becomes 0x80808080: white already
                // multiplied by its alpha. Rows are pitch bytes apart, which can be more than the
                // width.
                page.at(left + x, top + y) = slot->bitmap.buffer[y * slot->bitmap.pitch + x] * 0x01010101U;
            }
        }
    }
    return page;
}

std::string describe(const FontRecipe& recipe, const std::vector<Glyph>& glyphs, int height) {
    std::string xml =
        fmt::format(R"(<?xml version="1.0"?>
<font>
  <info face="{0}" size="{1}" unicode="1" smooth="1"/>
  <common lineHeight="{2}" base="{3}" scaleW="{4}" scaleH="{5}" pages="1"/>
  <pages>
    <page id="0" file="{0}.png"/>
  </pages>
  <chars count="{6}">
)",
                    recipe.name, recipe.size, recipe.lineHeight, recipe.base, recipe.pageWidth, height, glyphs.size());
    for (const Glyph& glyph : glyphs) {
        // yoffset counts down from the top of the line but top counts up from the baseline, so
        // base 30 and top 22 give 8.
        xml += fmt::format(
            R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{:.0f}"/>)",
            static_cast<uint32_t>(glyph.letter), glyph.x, glyph.y, glyph.width, glyph.height, glyph.left,
            recipe.base - glyph.top, glyph.advance);
        xml += '\n';
    }
    return xml + "  </chars>\n</font>\n";
}

} // namespace

Font makeFont(const FontRecipe& recipe) {
    std::vector<Glyph> glyphs = measure(recipe);
    const int height = arrange(glyphs, recipe.pageWidth);
    const std::string description = describe(recipe, glyphs, height);
    // The closure holds copies of the recipe and glyphs, because it can run after this function
    // has returned.
    return {{recipe.name, recipe.typeface.string(), recipe.pageWidth, height, digest(description),
             [=] { return drawPage(recipe, glyphs, height); }},
            description};
}

} // namespace pelmora::assets
