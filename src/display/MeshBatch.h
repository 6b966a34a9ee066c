#pragma once

#include "display/Mesh.h"

#include <vector>

namespace pelmora {

/// Copies of many meshes, kept as one. However long it is, only what lies on the screen costs time to draw.
class MeshBatch : public Mesh {
public:
    static constexpr std::size_t MAX_QUADS = std::size_t{1} << 20U;

    /// The quads of a mesh to copy.
    struct Subset {
        std::size_t first = 0;
        std::size_t count = MAX_QUADS;
    };

    /// False when the mesh draws from another picture than those already here, or there is no room left.
    [[nodiscard]] bool canAddMesh(const Mesh& mesh) const;

    /// Copies the mesh, placed by `matrix` or else by its own transform. `alpha` stands in for the mesh's own alpha.
    virtual void addMesh(const Mesh& mesh, const std::optional<Matrix>& matrix = std::nullopt, double alpha = 1,
                         const std::optional<Subset>& subset = std::nullopt, bool ignoreTransformations = false);
    void clear();

    /// The colour of the first quad; setting it recolours all that the batch holds now.
    [[nodiscard]] Color color() const override { return _quads.empty() ? WHITE : _quads.front().color; }
    void setColor(Color color) override;

    /// Whether the batch may share a draw call with its neighbours.
    [[nodiscard]] bool batchable() const { return _batchable; }
    void setBatchable(bool batchable) { _batchable = batchable; }

    void dispose() override;

    [[nodiscard]] std::span<const MeshQuad> quads() const override { return _quads; }
    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override;
    void render(Painter& painter) const override;

private:
    std::vector<MeshQuad> _quads;

    // The bounds of each run of RUN quads, and of each run of RUN such runs.
    std::vector<Rect> _runs;
    std::vector<Rect> _longRuns;
    bool _batchable = true;
};

} // namespace pelmora
