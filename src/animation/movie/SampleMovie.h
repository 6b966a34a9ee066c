#pragma once

#include "animation/movie/Timeline.h"

namespace pelmora {

class LibraryKapra;

/// An animation template: its layer "animObj" moves an object chosen at run time, the target.
///
/// It colours no image and passes no time to nested movies.
class SampleMovie : public Timeline {
public:
    static constexpr std::string_view TARGET_LAYER = "animObj";

    /// Has no layers and no frames until `startInit`.
    SampleMovie(std::shared_ptr<const MovieMold> src, double frameRate, std::shared_ptr<LibraryKapra> library);

    EventSender<SampleMovie, std::string> labelPassed{this};
    EventSender<SampleMovie> completeEvent{this};

    /// Takes the target in. With `afterEndRemove`, completion calls `onRemoveFun` and puts the target as it was.
    void startInit(std::shared_ptr<DisplayObject> toMoveDO, bool afterEndRemove = false, Callback onRemoveFun = {});

    [[nodiscard]] const std::shared_ptr<DisplayObject>& animTarget() const { return _toAnimDispObj; }

    /// Puts this movie where the target stood.
    void setStartParamsToMovie();

    /// Ends a loop on its last frame and hands the target back.
    void removeLoopMovie();

    using Timeline::setFrameRate;

protected:
    void onLabelPassed(const std::string& label) override { labelPassed.dispatch(label); }
    void onComplete() override;
    void advanceLayers(double /*dt*/) override {}

private:
    void removeAnimatedObj();

    const std::shared_ptr<LibraryKapra> _library;
    std::shared_ptr<DisplayObject> _toAnimDispObj;
    KeyframeMold _startParams;
    bool _afterEndRemove = false;
    Callback _onRemove;
};

} // namespace pelmora
