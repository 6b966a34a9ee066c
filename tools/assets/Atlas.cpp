/*
 * Packs a set of pictures onto one page and derives the page's fingerprint, its XML description
 * and its pixels. The constructor does all the placing and the other methods only read the
 * placements, so description and page agree. Positions are kept at scale factor 4 and point at the
 * picture itself, inside its border.
 */
#include "Atlas.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pelmora::assets {
namespace {

// Two pixels at factor 4 leave one when the page is halved for factor 2.
constexpr int BORDER = 2;
constexpr int USUAL_SIDE = 4096;
constexpr int MAX_SIDE = 8192;

/// Roughly square, but no wider than every graphics card takes while that can hold the pictures.
int chooseWidth(const std::vector<stbrp_rect>& boxes) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& box : boxes) {
        area += static_cast<double>(box.w) * box.h;
        widest = std::max<int>(widest, box.w);
    }
    // Allows 5 % on the side for gaps and goes up to a multiple of 64: an area of 1,000,000 gives
    // 1050 / 64 + 1 = 17.4, cut to 17, so 1088.
    const int side = static_cast<int>(std::sqrt(area) * 1.05 / 64 + 1) * 64;
    const int limit = area < USUAL_SIDE * USUAL_SIDE ? USUAL_SIDE : MAX_SIDE;
    // The widest box overrides the limit, as it could not be placed on a narrower page.
    return std::max(widest, std::min(side, limit));
}

} // namespace

Atlas::Atlas(std::string name, const Pictures& pictures) : _name(std::move(name)) {
    std::vector<stbrp_rect> boxes;
    for (const auto& [pictureName, picture] : pictures) {
        stbrp_rect& box = boxes.emplace_back();
        box.w = picture.width + 2 * BORDER;
        box.h = picture.height + 2 * BORDER;
    }
    _width = chooseWidth(boxes);

    // With as many nodes as the page has columns, stb_rect_pack works with exact widths instead of
    // rounding them up.
    std::vector<stbrp_node> nodes(_width);
    stbrp_context packer;
    // The height is left open up to the maximum; the height really used is found from the placed
    // boxes below.
    stbrp_init_target(&packer, _width, MAX_SIDE, nodes.data(), _width);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) {
        throw SourceError("art/" + _name, "the pictures do not fit on one page");
    }
    // The packer leaves the boxes in the order they were given, so boxes and pictures can be
    // walked in step.
    for (auto box = boxes.begin(); const auto& [pictureName, picture] : pictures) {
        _placements.push_back({picture, box->x + BORDER, box->y + BORDER});
        _height = std::max(_height, box->y + box->h);
        ++box;
    }
}

std::string Atlas::fingerprint() const {
    std::string recipe = fmt::format("{} {} {}", _width, _height, BORDER);
    for (const auto& [picture, x, y] : _placements) {
        recipe += fmt::format(" {} {} {}", picture.fingerprint, x, y);
    }
    return digest(recipe);
}

std::string Atlas::description(int factor) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (_name + ".png").c_str();
    for (const auto& [picture, x, y] : _placements) {
        for (const Region& region : picture.regions()) {
            pugi::xml_node node = root.append_child("SubTexture");
            node.append_attribute("name") = region.name.c_str();
            // Multiplies before dividing, because 2 / 4 is 0 in integers: an x of 10 becomes 5 at
            // factor 2 and stays 10 at factor 4.
            node.append_attribute("x") = (x + region.x) * factor / 4;
            node.append_attribute("y") = (y + region.y) * factor / 4;
            node.append_attribute("width") = region.width * factor / 4;
            node.append_attribute("height") = region.height * factor / 4;
        }
    }
    std::ostringstream stream;
    document.save(stream, "  ");
    return stream.str();
}

Bitmap Atlas::compose(const Cache& cache) const {
    Bitmap page(_width, _height);
    for (const auto& [picture, x, y] : _placements) {
        page.paste(cache.pixels(picture), x, y, BORDER);
    }
    return page;
}

} // namespace pelmora::assets
