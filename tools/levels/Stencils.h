#pragma once

#include <string_view>
#include <vector>

namespace pelmora {

/// A small drawing from which levels are composed: its rows from the top, parted by spaces, with a dot for nothing.
struct Stencil {
    std::string_view name;
    std::string_view rows;
};

/// The outlines of boards; `#` is a cell.
extern const std::vector<Stencil> SHAPES;

// Motifs are 9 x 9 and laid over the middle of a board; `1` is their body and `2` their accent.
extern const std::vector<Stencil> CHOCOLATE_MOTIFS;
extern const std::vector<Stencil> OBSTACLE_MOTIFS;

} // namespace pelmora
