#pragma once

#include <string>

namespace pelmora {

/// What one chest holds.
struct OneChestData {
    std::string name;
    int diamonds = 0;
    int bomb1 = 0;
    int bomb2 = 0;
    int bomb3 = 0;
    int economyPtype = 0; ///< The chest's item type in economy records.
};

} // namespace pelmora
