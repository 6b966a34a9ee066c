#pragma once

#include "animation/library/LibraryKapra.h"
#include "animation/movie/Movie.h"
#include "animation/movie/StaticMovie.h"
#include "framework/display/ImageUtil.h"

/// The half of `ImageUtil` that makes movies. Positions are design pixels. The caller keeps the movie, adds it to a
/// container and puts it on a clock.
///
/// Bind `onEnd` with `weakly`. A movie made without one has its `completeEvent` destroyed, and reports its end to
/// nobody.
namespace pelmora::ImageUtil {

std::shared_ptr<StaticMovie> createStaticMovie(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                               Point pos = {}, bool touchable = false);

/// Plays to its last frame and stops there.
std::shared_ptr<Movie> createOnePlayMovie(std::string_view animationName, Loaded<LibraryKapra> animLib, Point pos = {},
                                          bool touchable = false, Callback onEnd = {});

std::shared_ptr<Movie> createLoopPlayMovie(std::string_view animationName, Loaded<LibraryKapra> animLib, Point pos = {},
                                           bool touchable = false, Callback onEnd = {});

/// A movie to be used as a picture: it moves only if it is put on a clock.
std::shared_ptr<Movie> createPsevStaticMovie(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                             Point pos = {}, bool touchable = false);

// Sample movies that drive `dispCont`, in a loop (LP) or once (OP). With a container `cont` the movie takes the place
// of `dispCont` in it, and the "Remove" forms give that place back at the end.

std::shared_ptr<SampleMovie> createLPSampleMovieContRemove(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                           const std::shared_ptr<DisplayObject>& dispCont,
                                                           Sprite* cont = nullptr, Callback onEnd = {});
std::shared_ptr<SampleMovie> createLPSampleMovieCont(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                     const std::shared_ptr<DisplayObject>& dispCont,
                                                     Sprite* cont = nullptr, Callback onEnd = {},
                                                     double frameRate = 60);
std::shared_ptr<SampleMovie> createOPSampleMovieContRemove(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                           const std::shared_ptr<DisplayObject>& dispCont,
                                                           Sprite* cont = nullptr, Callback onEnd = {});
std::shared_ptr<SampleMovie> createOPSampleMovieCont(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                     const std::shared_ptr<DisplayObject>& dispCont,
                                                     Sprite* cont = nullptr, Point pos = {}, Callback onEnd = {});
std::shared_ptr<SampleMovie> createOPSampleMovie(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                 Point pos, Callback onEnd,
                                                 const std::shared_ptr<DisplayObject>& dispCont);

/// Only placed: it still needs `startInit`.
std::shared_ptr<SampleMovie> createLoopSampleMovie(std::string_view animationName, Loaded<LibraryKapra> animLib,
                                                   Point pos = {});

} // namespace pelmora::ImageUtil
