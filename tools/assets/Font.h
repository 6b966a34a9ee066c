#pragma once

#include "Picture.h"
#include "Support.h"

namespace pelmora::assets {

/// How a typeface becomes a bitmap font. All measures are pixels of the page.
struct FontRecipe {
    std::string name;
    Path typeface;
    int size;
    int lineHeight;
    int base;
    int pageWidth;
};

/// A page of white glyphs and its description in BMFont XML.
struct Font {
    Picture page;
    std::string description;
};

Font makeFont(const FontRecipe& recipe);

} // namespace pelmora::assets
