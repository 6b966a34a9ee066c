/*
 * Tears a display object down in the way its runtime type needs, then passes it to `deepDispose`.
 * A null object fails both casts and goes straight there.
 */
#include "animation/Free.h"

#include "animation/movie/Movie.h"
#include "animation/movie/StaticMovie.h"
#include "display/Texture.h"
#include "framework/display/GraphUtils.h"

namespace pelmora {

std::nullptr_t free(const std::shared_ptr<DisplayObject>& object) {
    if (auto* movie = dynamic_cast<Movie*>(object.get())) {
        movie->stop();
        movie->labelPassed.freeListeners();
        movie->completeEvent.freeListeners();
    } else if (auto* batch = dynamic_cast<MeshBatch*>(object.get());
               batch != nullptr && dynamic_cast<StaticMovie*>(batch) == nullptr && batch->texture()) {
        // A `StaticMovie` is kept out of this branch, so its texture is not disposed here.
        batch->texture()->dispose();
    }
    GraphUtils::deepDispose(object);
    return nullptr;
}

} // namespace pelmora
