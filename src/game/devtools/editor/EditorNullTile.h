#pragma once

#include "game/board/tiles/Tile.h"

namespace pelmora {

/// The level editor's invisible tile, which lets a hole or an empty cell be touched.
class EditorNullTile : public Tile {
public:
    using Tile::Tile;

protected:
    [[nodiscard]] std::shared_ptr<Image> createImage() const override;
};

} // namespace pelmora
