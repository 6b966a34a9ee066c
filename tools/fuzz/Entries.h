#pragma once

#include <string_view>

namespace pelmora {

/// One way in for data from outside. Refusing an input is fine; an entry throws when the game meets an error that
/// nobody catches, or does not come to a screen.
struct Entry {
    std::string_view name;
    void (*feed)(std::string_view input);
};

/// Throws for an unknown name.
const Entry& entryNamed(std::string_view name);

} // namespace pelmora
