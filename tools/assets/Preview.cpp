/*
 * Draws preview pages: pictures side by side, or chosen frames of an animated symbol. Both routes
 * end in display, which places captioned exhibits on one bitmap and calls their draw callbacks
 * before it returns, so a callback may refer to its caller's locals. For a symbol, project
 * flattens each frame into a list of sprites, settles on one view for all the lists and paints
 * them through it. A Projector keeps references to the library, the cache and the pictures, so
 * these must outlive it.
 */
#include "Preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pelmora::assets {
namespace {

constexpr int PAGE_WIDTH = 1800;
constexpr int MARGIN = 8;
constexpr int CAPTION_HEIGHT = 18;
constexpr int CAPTION_LETTER_WIDTH = 7;

struct Exhibit {
    std::string caption;
    int width;
    int height;
    std::function<void(cairo_t*)> draw;
    int x = 0;
    int y = 0;
};

int pixelsFor(double length) {
    return std::max(1, static_cast<int>(std::ceil(length)));
}

/// Lays the exhibits out in rows, each framed and captioned.
Bitmap display(std::vector<Exhibit> exhibits, uint32_t background) {
    int x = MARGIN;
    int y = MARGIN;
    int width = MARGIN;
    int height = MARGIN;
    for (Exhibit& exhibit : exhibits) {
        const int room = std::max(exhibit.width, static_cast<int>(exhibit.caption.size()) * CAPTION_LETTER_WIDTH);
        if (x + room > PAGE_WIDTH) {
            x = MARGIN;
            // height already reaches below the tallest exhibit so far, so the next row can begin
            // there.
            y = height;
        }
        exhibit.x = x;
        exhibit.y = y;
        x += room + MARGIN;
        width = std::max(width, x);
        height = std::max(height, y + exhibit.height + CAPTION_HEIGHT + MARGIN);
    }

    Bitmap page(width, height);
    const Canvas canvas = page.canvas();
    cairo_t* const pen = canvas.get();
    const double green = (background >> 8 & 0xFF) / 255.0;
    const double ink = green > 0.5 ? 0 : 1;
    cairo_set_source_rgb(pen, (background >> 16) / 255.0, green, (background & 0xFF) / 255.0);
    cairo_paint(pen);
    cairo_set_font_size(pen, 12);
    for (const Exhibit& exhibit : exhibits) {
        cairo_save(pen);
        cairo_translate(pen, exhibit.x, exhibit.y);
        cairo_set_source_rgb(pen, ink, ink, ink);
        cairo_move_to(pen, 0, exhibit.height + CAPTION_HEIGHT - 4);
        cairo_show_text(pen, exhibit.caption.c_str());
        cairo_set_source_rgba(pen, ink, ink, ink, 0.15);
        cairo_rectangle(pen, 0, 0, exhibit.width, exhibit.height);
        // Stroking keeps the path so that the same frame then clips the drawing; cairo_restore
        // lifts the clip and the shift before the next exhibit.
        cairo_stroke_preserve(pen);
        cairo_clip(pen);
        exhibit.draw(pen);
        cairo_restore(pen);
    }
    return page;
}

// Leaves its clip and antialias setting on the pen, so it needs a cairo_save and cairo_restore
// around it. Padding repeats the edge pixels, which keeps a scaled bitmap from fading out at its
// border.
void paint(cairo_t* pen, Bitmap& bitmap, double alpha) {
    cairo_set_source_surface(pen, bitmap.surface().get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    // Like the game's quads, neighbouring slices must meet without a soft edge.
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(pen, 0, 0, bitmap.width(), bitmap.height());
    cairo_clip(pen);
    cairo_paint_with_alpha(pen, alpha);
}

// The pivot shift reaches a point first, so the pivot lands on (x, y): with scale 2, no skew,
// pivot (10, 0) and position (100, 50), the corner (0, 0) goes to (80, 50).
cairo_matrix_t matrixOf(const Pose& pose, const std::array<double, 2>& pivot) {
    const auto [x, y, scaleX, scaleY, skewX, skewY, alpha] = pose.values;
    cairo_matrix_t matrix{
        scaleX * std::cos(skewY), scaleX * std::sin(skewY), -scaleY * std::sin(skewX), scaleY * std::cos(skewX), x, y};
    cairo_matrix_translate(&matrix, -pivot[0], -pivot[1]);
    return matrix;
}

} // namespace

Bitmap contactSheet(const std::vector<Picture>& pictures, const Cache& cache, const PreviewOptions& options) {
    const double scale = options.scale > 0 ? options.scale : 1;
    // Sized up front because the jobs and the draw callbacks hold references to the elements. Each
    // job writes only its own element, and display reads them after the jobs have ended.
    std::vector<Bitmap> bitmaps(pictures.size());
    std::vector<std::function<void()>> jobs;
    std::vector<Exhibit> exhibits;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        Bitmap& bitmap = bitmaps[index];
        jobs.emplace_back([&] { bitmap = cache.pixels(picture); });
        exhibits.push_back({fmt::format("{} {}x{}", picture.name, picture.width, picture.height),
                            pixelsFor(picture.width * scale), pixelsFor(picture.height * scale), [&](cairo_t* pen) {
                                cairo_scale(pen, scale, scale);
                                paint(pen, bitmap, 1);
                            }});
    }
    runInParallel(jobs);
    return display(std::move(exhibits), options.background);
}

Projector::Projector(const Library& library, const Pictures& pictures, const Cache& cache, PreviewOptions options)
    : _library(library), _cache(cache), _options(std::move(options)) {
    for (const auto& [name, picture] : pictures) {
        for (const Region& region : picture.regions()) {
            // When two regions share a name, the first one stays, in the order of the picture
            // names.
            _regions.try_emplace(region.name, picture, region);
        }
    }
}

Bitmap Projector::still(const std::string& symbol, int frame) {
    return project(symbol, {frame});
}

Bitmap Projector::strip(const std::string& symbol) {
    const int length = find(symbol).frames;
    const int count = std::min(length, _options.stripFrames);
    std::vector<int> frames;
    frames.reserve(count);
    for (int index = 0; index < count; ++index) {
        // Spreads the shots from the first frame to the last: 30 frames in 12 shots give 0, 2, 5,
        // 7 and so on up to 29. The max avoids a division by zero for a single shot.
        frames.push_back(index * (length - 1) / std::max(1, count - 1));
    }
    return project(symbol, frames);
}

const Symbol& Projector::find(const std::string& symbol) const {
    if (!_library.contains(symbol)) {
        throw std::invalid_argument(fmt::format("the library has no symbol '{}'", symbol));
    }
    return _library.at(symbol);
}

// Appends sprites in layer order, so later layers are painted over earlier ones. Matrix and alpha
// combine through nested symbols, while a sprite takes its tint from its own layer alone.
void Projector::flatten(const Symbol& symbol, int frame, const Sprite& parent, std::vector<Sprite>& sprites) const {
    const int ownFrame = frame % symbol.frames;
    for (const Layer& layer : symbol.layers) {
        size_t position = layer.keyframeAt(ownFrame);
        const Shown& shown = layer.keyframes[position].shown;
        const Pose pose = layer.poseAt(ownFrame);
        Sprite sprite{shown.ref, layer.tint, matrixOf(pose, shown.pivot), parent.alpha * pose.values[Pose::ALPHA]};
        cairo_matrix_multiply(&sprite.matrix, &sprite.matrix, &parent.matrix);
        if (_library.contains(shown.ref)) {
            // Neighbouring keyframes that show the same symbol count as one appearance, so its
            // clock runs on across them instead of starting again at each.
            while (position > 0 && layer.keyframes[position - 1].shown.ref == shown.ref) {
                --position;
            }
            const int start = layer.keyframes[position].index;
            // A symbol shown since frame 0 gets the unwrapped frame and plays on when its parent
            // loops: at frame 12 of a 10-frame parent it gets 12, not 2. One that appears at frame
            // 4 starts over in each loop, so frame 17 gives it 3.
            flatten(_library.at(shown.ref), start == 0 ? frame : ownFrame - start, sprite, sprites);
        } else if (!shown.ref.empty() && sprite.alpha > 0) {
            // Cairo refuses all further work after a matrix that cannot be inverted.
            if (std::abs(sprite.matrix.xx * sprite.matrix.yy - sprite.matrix.xy * sprite.matrix.yx) > 1e-4) {
                sprites.push_back(sprite);
            }
        }
    }
}

std::array<double, 4> Projector::viewOf(const std::vector<std::vector<Sprite>>& frames) const {
    if (const std::vector<double>& view = _options.view; view.size() == 4) {
        return {view[0], view[1], view[2], view[3]};
    }
    // These seeds make the view at least 2 by 2, so a symbol that shows nothing still gives
    // project a size to divide by.
    std::vector<double> xs{-1, 1};
    std::vector<double> ys{-1, 1};
    for (const std::vector<Sprite>& sprites : frames) {
        for (const Sprite& sprite : sprites) {
            const Region& region = _regions.at(sprite.texture).second;
            for (int corner = 0; corner < 4; ++corner) {
                cairo_matrix_transform_point(&sprite.matrix, &xs.emplace_back(corner % 2 * region.width),
                                             &ys.emplace_back(corner / 2 * region.height));
            }
        }
    }
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    return {left, top, right - left, bottom - top};
}

// Cuts and tints a region once per name and colour. The map keeps its elements in place, so a
// returned reference outlasts later calls.
Bitmap& Projector::texture(const std::string& name, uint32_t tint) {
    const auto [entry, isNew] = _textures.try_emplace({name, tint});
    if (isNew) {
        const auto& [picture, region] = _regions.at(name);
        const Bitmap whole = _cache.pixels(picture);
        Bitmap part(region.width, region.height);
        for (int y = 0; y < region.height; ++y) {
            for (int x = 0; x < region.width; ++x) {
                part.at(x, y) = whole.at(region.x + x, region.y + y);
            }
        }
        entry->second = part.tinted(tint);
    }
    return entry->second;
}

Bitmap Projector::project(const std::string& symbol, const std::vector<int>& frames) {
    std::vector<std::vector<Sprite>> shots(frames.size());
    for (size_t index = 0; index < frames.size(); ++index) {
        flatten(find(symbol), frames[index], {"", NO_TINT, {1, 0, 0, 1, 0, 0}, 1}, shots[index]);
    }
    const std::array view = viewOf(shots);
    const double columns = std::min(6.0, static_cast<double>(frames.size()));
    // Six columns leave 1800 / 6 - 16 = 284 pixels each, so a view 568 wide is drawn at half size.
    // Halving the height lets a frame be twice as tall as its column is wide.
    const double fitting = (PAGE_WIDTH / columns - 2 * MARGIN) / std::max(view[2], view[3] / 2);
    const double scale = _options.scale > 0 ? _options.scale : std::min(1.0, fitting);

    std::vector<Exhibit> exhibits;
    for (size_t index = 0; index < frames.size(); ++index) {
        // index is copied because display calls this after the loop has ended.
        const auto draw = [&, index](cairo_t* pen) {
            cairo_scale(pen, scale, scale);
            cairo_translate(pen, -view[0], -view[1]);
            for (const Sprite& sprite : shots[index]) {
                cairo_save(pen);
                cairo_transform(pen, &sprite.matrix);
                paint(pen, texture(sprite.texture, sprite.tint), sprite.alpha);
                cairo_restore(pen);
            }
        };
        exhibits.push_back({index == 0 ? fmt::format("{} {}", symbol, frames[0]) : std::to_string(frames[index]),
                            pixelsFor(view[2] * scale), pixelsFor(view[3] * scale), draw});
    }
    return display(std::move(exhibits), _options.background);
}

} // namespace pelmora::assets
