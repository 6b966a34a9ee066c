/*
 * Builds a movie's layers from its mold, with the displays made by a library, and later measures
 * and disposes them. The library pointer serves `build` alone, which takes it away, so `build` is
 * meant to run once.
 */
#include "animation/movie/Movie.h"

#include "animation/library/LibraryKapra.h"
#include "display/Image.h"

namespace pelmora {

Movie::Movie(std::shared_ptr<const MovieMold> src, double frameRate, LibraryKapra& library)
    : Timeline(std::move(src), frameRate), _library(&library) {}

void Movie::build() {
    Timeline::build();
    const Layer::DisplayMaker makeDisplay = [library = std::exchange(_library, nullptr)](const KeyframeMold& keyframe) {
        // A layer asks only for keyframes that are not empty, so `ref` has a value here.
        auto display = library->createDisplayObject(*keyframe.ref);
        if (auto* image = dynamic_cast<Image*>(display.get())) {
            applyKeyframeColor(*image, keyframe);
        }
        return display;
    };
    // The first layer decides for all of them.
    const bool flipbook = mold().flipbook();
    addLayers([&](const LayerMold& layer) { return Layer(*this, layer, makeDisplay, flipbook); }, flipbook);
}

Rect Movie::boundsUnder(const Matrix& toTarget) const {
    Rect bounds;
    if (!isDisposed()) {
        for (const Layer& layer : layers()) {
            layer.expandBounds(toTarget, bounds);
        }
    }
    // With nothing to show, the result is an empty rectangle at the place where the movie's origin
    // lands in the target.
    return bounds.isEmpty() ? toTarget.apply(Rect{}) : bounds;
}

void Movie::dispose() {
    if (isDisposed()) {
        return;
    }
    // Marked before the teardown, so that a call to `dispose` made during it returns at once and
    // `boundsUnder` no longer asks the layers.
    markDisposed();
    labelPassed.destroy();
    completeEvent.destroy();
    removeChildren(true);
    Timeline::dispose();
}

void Movie::onLabelPassed(const std::string& label) {
    // A dispatch copies the text, and nearly nobody listens.
    if (labelPassed.isListened()) {
        labelPassed.dispatch(label);
    }
}

} // namespace pelmora
