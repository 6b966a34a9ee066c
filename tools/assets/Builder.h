#pragma once

#include "Cache.h"

#include <ostream>

namespace pelmora::assets {

struct BuildPlaces {
    Path content;
    Path output;
    /// Remembers what each file of the output was made from.
    Path record;
    Path gameTypeface;
    Path plainTypeface;
};

/// Brings the game's asset folder up to date with the content, and tells `progress` what it is making.
void buildAssets(const BuildPlaces& places, const Cache& cache, std::ostream& progress);

} // namespace pelmora::assets
