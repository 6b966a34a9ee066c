#pragma once

#include "Support.h"
#include "Timeline.h"

namespace pelmora::assets {

/// Reads the animation sources of one library, whose pictures are given, and checks that the game can build every
/// symbol.
Library readLibrary(const std::vector<Path>& files, const Pictures& pictures);

} // namespace pelmora::assets
