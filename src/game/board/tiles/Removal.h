#pragma once

namespace pelmora {

/// What removes a tile, which decides how it goes.
enum class Removal {
    Ordinary, ///< A match or a blast.
    Fast,     ///< A sweeping line, or the slide into a new booster.
    Ray,      ///< A colour bomb's ray.
    DropDown, ///< The collection in the last row: the only removal that takes a drop-down item.
};

} // namespace pelmora
