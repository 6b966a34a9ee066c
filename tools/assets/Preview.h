#pragma once

#include "Cache.h"
#include "Timeline.h"

namespace pelmora::assets {

struct PreviewOptions {
    /// Zero picks a scale that keeps the picture handy.
    double scale = 0;
    uint32_t background = 0x4A2570;
    int stripFrames = 12;
    /// Left, top, width and height of what to show of a symbol; empty shows all of it.
    std::vector<double> view;
};

/// The pictures side by side, with their names and sizes.
Bitmap contactSheet(const std::vector<Picture>& pictures, const Cache& cache, const PreviewOptions& options);

/// Draws a library's symbols by the rules that the game plays them with.
class Projector {
public:
    Projector(const Library& library, const Pictures& pictures, const Cache& cache, PreviewOptions options);

    Bitmap still(const std::string& symbol, int frame);
    /// Frames evenly spread over the symbol's length.
    Bitmap strip(const std::string& symbol);

private:
    struct Sprite {
        std::string texture;
        uint32_t tint;
        cairo_matrix_t matrix;
        double alpha;
    };

    const Symbol& find(const std::string& symbol) const;
    void flatten(const Symbol& symbol, int frame, const Sprite& parent, std::vector<Sprite>& sprites) const;
    std::array<double, 4> viewOf(const std::vector<std::vector<Sprite>>& frames) const;
    Bitmap& texture(const std::string& name, uint32_t tint);
    Bitmap project(const std::string& symbol, const std::vector<int>& frames);

    const Library& _library;
    const Cache& _cache;
    PreviewOptions _options;
    std::map<std::string, std::pair<const Picture&, Region>> _regions;
    std::map<std::pair<std::string, uint32_t>, Bitmap> _textures;
};

} // namespace pelmora::assets
