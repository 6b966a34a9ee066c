#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelmora {

struct LevelsOptions {
    std::string file = "content/levels.xml";
    std::string table = "docs/levels/measured.csv";
    std::string chart = "docs/levels/win-rates.svg";
    std::string sheet = "levels-sheet.svg";
    /// Numbers and ranges such as "31-100"; all levels when there are none.
    std::vector<std::string> levels;
    int processes = 1;
    /// For each level; 0 leaves it to the command.
    int plays = 0;
    std::uint64_t seed = 1;
};

// The commands of `pelmora-levels`. Each gives the faults that it found, and throws when it cannot do its work.
std::vector<std::string> generateLevels(const LevelsOptions& options);
std::vector<std::string> tuneLevels(const LevelsOptions& options);
std::vector<std::string> checkLevels(const LevelsOptions& options);
std::vector<std::string> measureLevels(const LevelsOptions& options);
std::vector<std::string> drawLevels(const LevelsOptions& options);

} // namespace pelmora
