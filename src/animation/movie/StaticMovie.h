#pragma once

#include "display/clock/Animatable.h"
#include "framework/display/MeshBatchSafe.h"

namespace pelmora {

class LibraryKapra;
struct LayerMold;
struct MovieMold;

/// A symbol drawn once into one batch: every keyframe of every layer, visible or not, at its own place.
class StaticMovie final : public MeshBatchSafe, public Animatable {
public:
    /// Keeps neither the mold nor the library.
    StaticMovie(const MovieMold& src, LibraryKapra& library);

    /// Draws a layer's images and nested static movies; playing movies are left out.
    static void createStaLayer(StaticMovie& statMovie, const LayerMold& src, LibraryKapra& library);

    /// Leaves out a mesh that cannot join, without an error.
    void addMesh(const Mesh& mesh, const std::optional<Matrix>& matrix = std::nullopt, double alpha = 1,
                 const std::optional<Subset>& subset = std::nullopt, bool ignoreTransformations = false) override;

    // What lets it stand in for a movie. It has no children and no time.
    std::nullptr_t addChild(const std::shared_ptr<DisplayObject>& /*child*/) { return nullptr; }
    void advanceTime(double /*dt*/) override {}
    [[nodiscard]] bool isStatic() const { return true; }
};

} // namespace pelmora
