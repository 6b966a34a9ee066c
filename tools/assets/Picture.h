#pragma once

#include "Bitmap.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pelmora::assets {

struct Region {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A named image that is known by its size and fingerprint long before anyone needs its pixels.
struct Picture {
    std::string name;
    std::string source;
    int width = 0;
    int height = 0;
    /// Changes whenever the pixels would.
    std::string fingerprint;
    std::function<Bitmap()> draw;
    std::vector<std::string> atlases;
    /// The left, top, right and bottom margins that a panel does not stretch.
    std::optional<std::array<int, 4>> margins;

    /// One of the nine slices, in the picture's own pixels. It may have no area.
    Region slice(int column, int row) const;
    /// The whole picture and each of its slices that has an area.
    std::vector<Region> regions() const;
};

/// The pictures of one atlas by name.
using Pictures = std::map<std::string, Picture>;

} // namespace pelmora::assets
