/*
 * Flattens a movie mold into one mesh batch. For each keyframe that is not empty, the library
 * builds a display, which is coloured, placed and handed to addMesh. Displays that are neither an
 * image nor a static movie are dropped on the way, and so are meshes that the batch refuses.
 */
#include "animation/movie/StaticMovie.h"

#include "animation/library/LibraryKapra.h"
#include "animation/mold/MovieMold.h"
#include "animation/movie/Layer.h"
#include "base/Diagnostics.h"
#include "display/Image.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pelmora {

namespace {

/// The display as a mesh in the keyframe's colours, or null when it is no mesh.
Mesh* coloredMeshOf(DisplayObject& display, const KeyframeMold& keyframe) {
    if (auto* image = dynamic_cast<Image*>(&display)) {
        // A missing texture is only traced; the image is still coloured and passed on.
        if (!image->texture()) {
            trace("LOG.R: no texture found inside StaticMovie: " + *keyframe.ref);
        }
        applyKeyframeColor(*image, keyframe);
        return image;
    }
    // Null for any other display, which tells createStaLayer to skip it.
    auto* nested = dynamic_cast<StaticMovie*>(&display);
    if (const auto color = keyframe.multipliedColor(); color && nested != nullptr) {
        nested->setColor(*color);
    }
    return nested;
}

} // namespace

StaticMovie::StaticMovie(const MovieMold& src, LibraryKapra& library) {
    setName(src.id);
    for (const LayerMold& layer : src.layers) {
        createStaLayer(*this, layer, library);
    }
}

void StaticMovie::createStaLayer(StaticMovie& statMovie, const LayerMold& src, LibraryKapra& library) {
    // A layer without keyframes is an error, while one whose keyframes are all empty simply draws
    // nothing.
    if (src.keyframes.empty()) {
        throw std::runtime_error(
            fmt::format("No keyframes in layer {} of static movie {}", src.name, statMovie.name()));
    }
    for (const KeyframeMold& keyframe : src.keyframes) {
        if (keyframe.isEmpty()) {
            continue;
        }
        const auto display = library.createDisplayObject(*keyframe.ref);
        if (Mesh* mesh = coloredMeshOf(*display, keyframe)) {
            // Has to come before addMesh, which is given the mesh with its keyframe's place and
            // alpha.
            applyKeyframe(*mesh, keyframe);
            statMovie.addMesh(*mesh, std::nullopt, mesh->alpha());
        }
    }
}

void StaticMovie::addMesh(const Mesh& mesh, const std::optional<Matrix>& matrix, double alpha,
                          const std::optional<Subset>& subset, bool ignoreTransformations) {
    if (canAddMesh(mesh)) {
        MeshBatchSafe::addMesh(mesh, matrix, alpha, subset, ignoreTransformations);
    }
}

} // namespace pelmora
