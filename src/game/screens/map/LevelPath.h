#pragma once

namespace pelmora {

class MeshBatch;

/// Draws all the levels as the player has left them: icons, locks and the decorations between them into the lower
/// batch, stars and numbers into the upper one.
void drawLevelPath(MeshBatch& lower, MeshBatch& upper);

} // namespace pelmora
