#pragma once

#include "display/MeshBatch.h"

namespace pelmora {

/// A mesh batch that throws when it is given a mesh that it cannot take.
class MeshBatchSafe : public MeshBatch {
public:
    void addMesh(const Mesh& mesh, const std::optional<Matrix>& matrix = std::nullopt, double alpha = 1,
                 const std::optional<Subset>& subset = std::nullopt, bool ignoreTransformations = false) override;

    /// Releases the texture too, which leaves an atlas that it is a region of intact.
    void dispose() override;
};

} // namespace pelmora
