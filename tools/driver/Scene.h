#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class Object;

/// What a player sees on the stage now.
struct Scene {
    struct Button {
        std::vector<std::string> labels; ///< Its texts, then the names of its pictures.
        std::optional<Point> place;      ///< Where a finger reaches it; none while something covers it.
    };

    std::vector<Button> buttons; ///< The topmost last.
    std::vector<std::string> texts;

    static Scene look();

    /// Where to touch the topmost button with a label. Throws when there is none, or none can be reached.
    [[nodiscard]] Point placeOf(const std::string& label) const;
};

/// "PauseDialog"
std::string classNameOf(const Object& object);

} // namespace pelmora
