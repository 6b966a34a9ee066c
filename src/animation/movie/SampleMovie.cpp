/*
 * Lends an object to an animation template and gives it back afterwards. startInit records how the
 * target stands and builds the layers around it, and the Timeline then plays them.
 * removeAnimatedObj puts the target back from that record, called by onComplete at the end or by
 * removeLoopMovie for a loop, so startInit must have run before either.
 */
#include "animation/movie/SampleMovie.h"

#include "animation/library/LibraryKapra.h"

#include <stdexcept>

namespace pelmora {

namespace {

KeyframeMold keyframeOf(const DisplayObject& object) {
    return {.x = object.x(),
            .y = object.y(),
            .scaleX = object.scaleX(),
            .scaleY = object.scaleY(),
            .skewX = object.skewX(),
            .skewY = object.skewY(),
            .pivotX = object.pivotX(),
            .pivotY = object.pivotY(),
            .alpha = object.alpha(),
            .visible = object.visible()};
}

} // namespace

SampleMovie::SampleMovie(std::shared_ptr<const MovieMold> src, double frameRate, std::shared_ptr<LibraryKapra> library)
    : Timeline(std::move(src), frameRate), _library(std::move(library)) {}

void SampleMovie::startInit(std::shared_ptr<DisplayObject> toMoveDO, bool afterEndRemove, Callback onRemoveFun) {
    if (!toMoveDO || _toAnimDispObj) {
        throw std::logic_error("Sample movie '" + name() + "' takes exactly one target");
    }
    _toAnimDispObj = std::move(toMoveDO);
    // Taken before addLayers draws frame 0, which may already move the target.
    _startParams = keyframeOf(*_toAnimDispObj);
    _afterEndRemove = afterEndRemove;
    _onRemove = afterEndRemove ? std::move(onRemoveFun) : nullptr;

    const auto createLayer = [this](const LayerMold& layer) {
        const auto makeDisplay = [&](const KeyframeMold& keyframe) {
            return layer.name == TARGET_LAYER ? _toAnimDispObj : _library->createDisplayObject(*keyframe.ref);
        };
        return Layer(*this, layer, makeDisplay, false);
    };
    addLayers(createLayer, false);
}

void SampleMovie::setStartParamsToMovie() {
    // The record holds the target's visibility as well, and that must not replace the movie's own.
    const bool wasVisible = visible();
    applyKeyframe(*this, _startParams);
    setVisible(wasVisible);
}

void SampleMovie::removeLoopMovie() {
    // goTo reports no completion, so the target has to be handed back here.
    stop().goTo(LAST_FRAME);
    removeAnimatedObj();
}

void SampleMovie::onComplete() {
    if (_afterEndRemove) {
        removeAnimatedObj();
    }
    completeEvent.dispatch();
}

void SampleMovie::removeAnimatedObj() {
    // Called while the target still stands as the animation left it.
    if (_onRemove) {
        _onRemove();
    }
    applyKeyframe(*_toAnimDispObj, _startParams);
}

} // namespace pelmora
