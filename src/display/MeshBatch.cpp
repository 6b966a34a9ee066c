/*
 * Copies quads into one list, already placed in the batch's own space, and keeps their bounds at
 * two levels for quick culling. addMesh() extends the quads and both lists of bounds in step, and
 * clear() empties them together; render() relies on this, since it finds a run's quads by index
 * alone.
 */
#include "display/MeshBatch.h"

#include "display/Painter.h"
#include "display/Texture.h"

namespace pelmora {

namespace {

constexpr std::size_t RUN = 32;

void extend(std::vector<Rect>& runs, std::size_t index, const Rect& box) {
    // Quads arrive one at a time, so the index is at most one past the last run.
    if (index == runs.size()) {
        runs.push_back(box);
    } else {
        runs[index] = runs[index].united(box);
    }
}

} // namespace

bool MeshBatch::canAddMesh(const Mesh& mesh) const {
    const bool isSamePicture = !_texture || !mesh.texture() || _texture->sharesPictureWith(*mesh.texture());
    // A batch may not take itself in: addMesh() would grow the very list that it is reading from.
    return &mesh != this && isSamePicture && _quads.size() + mesh.quads().size() <= MAX_QUADS;
}

void MeshBatch::addMesh(const Mesh& mesh, const std::optional<Matrix>& matrix, double alpha,
                        const std::optional<Subset>& subset, bool ignoreTransformations) {
    // A batch that began with solid quads takes on the first picture that comes.
    if (!_texture) {
        _texture = mesh.texture();
    }
    const Matrix placement = ignoreTransformations ? Matrix{} : matrix ? *matrix : mesh.matrix();
    const auto [first, count] = subset.value_or(Subset{});
    auto added = mesh.quads();
    added = added.subspan(std::min(first, added.size()));
    for (MeshQuad quad : added.first(std::min(count, added.size()))) {
        quad.shape = quad.shape.then(placement);
        quad.alpha *= alpha;
        const Rect box = quad.boundsUnder({});
        extend(_runs, _quads.size() / RUN, box);
        extend(_longRuns, _quads.size() / (RUN * RUN), box);
        _quads.push_back(quad);
    }
}

void MeshBatch::clear() {
    _quads.clear();
    _runs.clear();
    _longRuns.clear();
    _texture = nullptr;
}

void MeshBatch::setColor(Color color) {
    for (MeshQuad& quad : _quads) {
        quad.color = color;
    }
}

void MeshBatch::dispose() {
    clear();
    _quads.shrink_to_fit();
    Mesh::dispose();
}

Rect MeshBatch::boundsUnder(const Matrix& toTarget) const {
    // One long run covers 1024 quads, so even a full batch unites only 1024 boxes.
    Rect all = _longRuns.empty() ? Rect{} : _longRuns.front();
    for (const Rect& box : _longRuns) {
        all = all.united(box);
    }
    return toTarget.apply(all);
}

void MeshBatch::render(Painter& painter) const {
    if (!_batchable) {
        painter.finishDrawCall();
    }
    for (std::size_t run = 0; run < _runs.size(); ++run) {
        if (run % RUN == 0 && !painter.isOnScreen(_longRuns[run / RUN])) {
            // With the loop's own step this lands on the next long run: from 32 to 63, then 64.
            run += RUN - 1;
        } else if (painter.isOnScreen(_runs[run])) {
            // The last run may be short: of 70 quads, run 2 holds 6.
            painter.drawQuads(_texture.get(), quads().subspan(run * RUN, std::min(RUN, _quads.size() - run * RUN)));
        }
    }
    if (!_batchable) {
        painter.finishDrawCall();
    }
}

} // namespace pelmora
