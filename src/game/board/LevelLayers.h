#pragma once

#include "base/Object.h"

namespace pelmora {

class MeshBatch;
class Sprite;

/// The display layers of a board, bottom to top. The frame, the tiles and the effects move to the board's place; the
/// others stay at the screen's origin.
class LevelLayers : public Object {
public:
    explicit LevelLayers(Sprite& root);

    void destroy();

    const std::shared_ptr<MeshBatch> backQuadBatch;
    /// Cells, tiles and whatever covers them. It receives the board's touches.
    const std::shared_ptr<Sprite> tile;
    const std::shared_ptr<Sprite> effect;
    const std::shared_ptr<Sprite> bombs;
    const std::shared_ptr<Sprite> gameMenu;
    const std::shared_ptr<Sprite> shuffling;

private:
    const std::shared_ptr<Sprite> _container;
};

} // namespace pelmora
