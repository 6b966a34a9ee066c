#pragma once

#include "game/app/LevelData.h"

namespace pelmora {

/// Whole files. Both throw when they fail.
std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);

/// Reads a levels file with the game's own reader, but throws at what that one forgives: rows of unequal length, no
/// `colorTargets`, an empty `colorItems`.
std::vector<LevelData> parseLevels(const std::string& xml);
std::string formatLevels(const std::vector<LevelData>& levels);

} // namespace pelmora
