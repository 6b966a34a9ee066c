#pragma once

#include "game/app/LevelData.h"

namespace pelmora {

/// The rules that one level breaks, each as "level 8: ...".
std::vector<std::string> faultsOf(const LevelData& level);

/// The faults of every level, and those of the whole: its numbering, repeated boards and neighbours that are alike.
std::vector<std::string> faultsOfAll(const std::vector<LevelData>& levels);

} // namespace pelmora
