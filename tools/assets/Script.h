#pragma once

#include "Support.h"

namespace pelmora::assets {

/// A line of an animation source, cut into words.
struct Line {
    std::string place;
    std::vector<std::string> words;
};

/// The lines of a library's sources without comments and with `define`, `use`, `for` and arithmetic worked out.
std::vector<Line> readScript(const std::vector<Path>& files);

} // namespace pelmora::assets
