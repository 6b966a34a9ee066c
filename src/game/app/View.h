#pragma once

#include "display/Sprite.h"
#include "game/app/Controller.h"

namespace pelmora {

class LiveContent;
class MeshBatch;
class Movie;
class TouchButton;

/// A controller with a display container of its own: the base of everything visible.
class View : public Controller {
public:
    /// Null until `createContent`; after `destroy` it is still here, disposed.
    std::shared_ptr<Sprite> content;

    /// Makes `content`, on top of a layer if one is given. The position is in stage units.
    virtual void createContent(const std::shared_ptr<Sprite>& layer = nullptr, Point pos = {});

    /// Cancels the delayed calls, ends the pulses and disposes `content` with all that is in it.
    void destroy() override;

    static std::shared_ptr<TextureAtlas> getEditorAtlas();

    // Each takes its argument off the stage and disposes it. Each accepts null, and what it has freed before.
    static void freeImageObject(const std::shared_ptr<DisplayObject>& image);
    static void freeDisplayObjectContainer(const std::shared_ptr<DisplayObject>& container);
    static void deepDispose(const std::shared_ptr<DisplayObject>& target) { freeDisplayObjectContainer(target); }
    static void freeTouchButton(const std::shared_ptr<TouchButton>& touchButton);
    static void freeViewObject(const std::shared_ptr<View>& view);
    static void freeMovieObject(const std::shared_ptr<Movie>& movie);

    /// Gives null, for `_batch = freeMeshBatchOC(_batch);`.
    static std::nullptr_t freeMeshBatchOC(const std::shared_ptr<MeshBatch>& meshBatch);

protected:
    /// Lets an object pulse until this view is destroyed.
    void addLiveContent(const std::shared_ptr<DisplayObject>& object);

    std::vector<std::shared_ptr<LiveContent>> _liveDisplayObjects;
};

} // namespace pelmora
