/*
 * Gives a view a sprite container of its own and holds the helpers that take display objects
 * apart. On destroy, pending delayed calls go first, so that none of them runs on disposed
 * content, then the container and the pulses, and last the base controller.
 */
#include "game/app/View.h"

#include "animation/movie/Movie.h"
#include "display/AssetManager.h"
#include "display/MeshBatch.h"
#include "framework/display/GraphUtils.h"
#include "game/app/LiveContent.h"
#include "game/app/startup/ResourceMapper.h"
#include "game/ui/buttons/TouchButton.h"

namespace pelmora {

void View::createContent(const std::shared_ptr<Sprite>& layer, Point pos) {
    content = make<Sprite>();
    content->setPosition(pos);
    if (layer) {
        layer->addChild(content);
    }
}

void View::destroy() {
    removeAllDelayedCalls();
    freeImageObject(content);
    // The list is emptied before the pulses end, so a second destroy finds none to end.
    for (const auto& pulse : std::exchange(_liveDisplayObjects, {})) {
        pulse->destroy();
    }
    Controller::destroy();
}

void View::addLiveContent(const std::shared_ptr<DisplayObject>& object) {
    _liveDisplayObjects.push_back(make<LiveContent>(object));
}

std::shared_ptr<TextureAtlas> View::getEditorAtlas() {
    return assets().getTextureAtlas(ResourceMapper::EDITOR);
}

// These copy their argument before they act: a listener may reset the field that it refers to.
// NOLINTBEGIN(performance-unnecessary-copy-initialization)

void View::freeImageObject(const std::shared_ptr<DisplayObject>& image) {
    if (const auto object = image) {
        object->removeFromParent();
        object->dispose();
    }
}

void View::freeDisplayObjectContainer(const std::shared_ptr<DisplayObject>& container) {
    GraphUtils::deepDispose(container);
}

void View::freeTouchButton(const std::shared_ptr<TouchButton>& touchButton) {
    if (const auto button = touchButton) {
        button->destroy();
        freeDisplayObjectContainer(button);
    }
}

void View::freeViewObject(const std::shared_ptr<View>& view) {
    if (const auto object = view) {
        object->destroy();
        // View::destroy disposes the content but leaves the pointer set, which is why the
        // container can still be passed on here.
        freeDisplayObjectContainer(object->content);
    }
}

void View::freeMovieObject(const std::shared_ptr<Movie>& movie) {
    if (const auto object = movie) {
        object->stop();
        // The listeners are dropped before the movie leaves its clocks and the stage, so nobody
        // hears a label or completion event from the later steps.
        object->labelPassed.freeListeners();
        object->completeEvent.freeListeners();
        object->leaveClocks();
        freeImageObject(object);
    }
}
// NOLINTEND(performance-unnecessary-copy-initialization)

std::nullptr_t View::freeMeshBatchOC(const std::shared_ptr<MeshBatch>& meshBatch) {
    if (meshBatch) {
        meshBatch->clear();
        freeImageObject(meshBatch);
    }
    return nullptr;
}

} // namespace pelmora
