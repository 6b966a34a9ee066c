/*
 * Builds movies from a library and sets them up before the caller gets them. Plain movies are
 * placed and given their end listener by `createLoopPlayMovie`, which the one-play and picture
 * forms reuse. Sample movies that drive a target go through `createSample`, which swaps the movie
 * into the container, starts it on the target and then attaches the listener. The public functions
 * add only what sets them apart: playing once, a frame rate, start parameters or a position.
 */
#include "animation/MovieCreators.h"

#include "animation/movie/SampleMovie.h"
#include "framework/device/DeviceAdapt.h"

namespace pelmora::ImageUtil {

namespace {

// An empty `onEnd` destroys the event, so a caller who wants to listen later must pass a callback
// at creation.
template <class Sender>
void reportEnd(EventSender<Sender>& completeEvent, Callback onEnd) {
    if (onEnd) {
        completeEvent.addListener(std::move(onEnd));
    } else {
        completeEvent.destroy();
    }
}

/// Puts `incoming` directly below `outgoing`, or on top when that is no child of the container.
void addInPlaceOf(Sprite& container, const std::shared_ptr<DisplayObject>& incoming, const DisplayObject& outgoing) {
    // A negative index means `outgoing` is not in the container, and the child count then appends.
    // With children [a, outgoing, b] the index is 1, which gives [a, incoming, outgoing, b].
    const int index = container.getChildIndex(&outgoing);
    container.addChildAt(incoming, index < 0 ? container.numChildren() : index);
}

// Shared by the sample movies that have a target. The hand-back callback is built only when there
// is both a container and a target, and it is passed on even if `handsBack` is false: that flag
// goes to `startInit` separately. The callback holds the movie as a raw pointer, because a shared
// one stored inside the movie would keep it alive for good.
std::shared_ptr<SampleMovie> createSample(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                          const std::shared_ptr<DisplayObject>& target, Sprite* cont, bool handsBack,
                                          Callback onEnd) {
    auto movie = animLib->createSampleMovie(animationName);
    Callback handBack;
    if (cont != nullptr && target) {
        addInPlaceOf(*cont, movie, *target);
        // The movie owns this callback, so it is alive whenever the callback runs.
        handBack = weakly(cont, [cont, sample = movie.get()] {
            // The target must go in before the sample leaves, since the sample's index marks the
            // place. [a, sample, b] becomes [a, target, sample, b] and then [a, target, b]; in the
            // other order the index would be lost and the target would land on top.
            addInPlaceOf(*cont, sample->animTarget(), *sample);
            cont->removeChild(sample);
        });
    }
    movie->startInit(target, handsBack, std::move(handBack));
    reportEnd(movie->completeEvent, std::move(onEnd));
    return movie;
}

} // namespace

std::shared_ptr<StaticMovie> createStaticMovie(std::string_view animationName, Loaded<LibraryKapra> animLib, Point pos,
                                               bool touchable) {
    auto movie = animLib->createStaticMovie(animationName);
    movie->setTouchable(touchable);
    movie->setPosition(adaptSize(pos));
    return movie;
}

// A looping movie that is switched to a single run after its listener is attached.
std::shared_ptr<Movie> createOnePlayMovie(std::string_view animationName, Loaded<LibraryKapra> animLib, Point pos,
                                          bool touchable, Callback onEnd) {
    auto movie = createLoopPlayMovie(animationName, animLib, pos, touchable, std::move(onEnd));
    movie->playOnce();
    return movie;
}

std::shared_ptr<Movie> createLoopPlayMovie(std::string_view animationName, Loaded<LibraryKapra> animLib, Point pos,
                                           bool touchable, Callback onEnd) {
    auto movie = animLib->createMovie(animationName);
    movie->setTouchable(touchable);
    movie->setPosition(adaptSize(pos));
    reportEnd(movie->completeEvent, std::move(onEnd));
    return movie;
}

// Passes no `onEnd`, so the `completeEvent` of this movie is destroyed.
std::shared_ptr<Movie> createPsevStaticMovie(std::string_view animationName, Loaded<LibraryKapra> animLib, Point pos,
                                             bool touchable) {
    return createLoopPlayMovie(animationName, animLib, pos, touchable);
}

// Passes true for `handsBack`, which is what separates it from `createLPSampleMovieCont`. The
// start parameters are set after `createSample` has run `startInit`.
std::shared_ptr<SampleMovie> createLPSampleMovieContRemove(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                           const std::shared_ptr<DisplayObject>& dispCont, Sprite* cont,
                                                           Callback onEnd) {
    auto movie = createSample(animationName, animLib, dispCont, cont, true, std::move(onEnd));
    movie->setStartParamsToMovie();
    return movie;
}

std::shared_ptr<SampleMovie> createLPSampleMovieCont(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                     const std::shared_ptr<DisplayObject>& dispCont, Sprite* cont,
                                                     Callback onEnd, double frameRate) {
    auto movie = createSample(animationName, animLib, dispCont, cont, false, std::move(onEnd));
    // The frame rate is set before the start parameters.
    movie->setFrameRate(frameRate);
    movie->setStartParamsToMovie();
    return movie;
}

// Built on the looping form, so it also gets `setStartParamsToMovie`; `createOPSampleMovieCont`
// does not call that and sets a position instead.
std::shared_ptr<SampleMovie> createOPSampleMovieContRemove(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                           const std::shared_ptr<DisplayObject>& dispCont, Sprite* cont,
                                                           Callback onEnd) {
    auto movie = createLPSampleMovieContRemove(animationName, animLib, dispCont, cont, std::move(onEnd));
    movie->playOnce();
    return movie;
}

std::shared_ptr<SampleMovie> createOPSampleMovieCont(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                     const std::shared_ptr<DisplayObject>& dispCont, Sprite* cont,
                                                     Point pos, Callback onEnd) {
    auto movie = createSample(animationName, animLib, dispCont, cont, false, std::move(onEnd));
    movie->playOnce();
    movie->setPosition(adaptSize(pos));
    return movie;
}

// Without a container nothing is inserted and the hand-back callback stays empty, so the caller
// has to add the movie.
std::shared_ptr<SampleMovie> createOPSampleMovie(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                 Point pos, Callback onEnd,
                                                 const std::shared_ptr<DisplayObject>& dispCont) {
    return createOPSampleMovieCont(animationName, animLib, dispCont, nullptr, pos, std::move(onEnd));
}

// Does not go through `createSample`, so its `completeEvent` is left as the library made it.
std::shared_ptr<SampleMovie> createLoopSampleMovie(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                   Point pos) {
    auto movie = animLib->createSampleMovie(animationName);
    movie->setPosition(adaptSize(pos));
    return movie;
}

} // namespace pelmora::ImageUtil
