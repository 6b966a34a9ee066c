#pragma once

#include "game/app/Controller.h"

#include <optional>
#include <span>
#include <string>

namespace pelmora {

class Folder;
struct LevelData;

/// Makes a new levels file of the first 1900 built-in levels. The first hundred stay, and the others are shuffled
/// within six ranges and numbered anew.
class LockalLevelsManager : public Controller {
public:
    static constexpr const char* OUTPUT_PATH = "resources/levelRnd/levels.xml";

    /// Writes `OUTPUT_PATH` and tells how many levels it holds. Throws when a file cannot be read or written.
    static int loadLevelsFromLockal(Folder& workingCopy);

    static std::string traceLevelsData(const LevelData& data);

    // For giving a level other colours.

    /// So many different colours, by lot.
    static std::vector<int> createColorArrLevels(int colorCount);
    /// Seven goals, in which those of the colours left out have moved to free colours of `colors`. One that finds no
    /// free colour is dropped.
    static std::vector<int> setNewColorTargers(std::span<const int> colors, std::span<const int> targets);
    /// The slot, from 0, of a random colour that has no goal yet.
    static std::optional<int> getRandColorNotConf(std::span<const int> colors, std::span<const int> newTargets);
    static bool isHaveNonNull(std::span<const int> list);
};

} // namespace pelmora
