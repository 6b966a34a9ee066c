/*
 * Hands a mesh's quads and their texture to the painter.
 */
#include "display/Mesh.h"

#include "display/Painter.h"

namespace pelmora {

void Mesh::render(Painter& painter) const {
    painter.drawQuads(_texture.get(), quads());
}

} // namespace pelmora
