/*
 * Checks that a mesh fits before handing it to the ordinary batch, and disposes the texture
 * together with the batch.
 */
#include "framework/display/MeshBatchSafe.h"

#include "display/Texture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pelmora {

void MeshBatchSafe::addMesh(const Mesh& mesh, const std::optional<Matrix>& matrix, double alpha,
                            const std::optional<Subset>& subset, bool ignoreTransformations) {
    // Tested before the base class is called, so a refused mesh leaves the batch as it was.
    // Callers who would rather skip the mesh ask canAddMesh themselves.
    if (!canAddMesh(mesh)) {
        throw std::runtime_error(fmt::format("VornAPI Pelmora Error (MeshBatchSafe): MeshBatch{} is full",
                                             name().empty() ? "null" : name()));
    }
    MeshBatch::addMesh(mesh, matrix, alpha, subset, ignoreTransformations);
}

void MeshBatchSafe::dispose() {
    if (texture()) {
        texture()->dispose();
    }
    MeshBatch::dispose();
}

} // namespace pelmora
