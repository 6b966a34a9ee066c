#pragma once

#include "game/board/BoardMatrix.h"

namespace pelmora {

class MeshBatch;

/// Draws the thin frame that runs around the cells, holes included.
void createFrames(const BackMatrix& cells, MeshBatch& batch);

} // namespace pelmora
