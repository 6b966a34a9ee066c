/*
 * Holds what is needed to build a symbol's display object, and the standard factory that makes
 * these creators. The library picks the factory method, and with it the kind of movie; later it
 * calls `create` and passes itself in. Movie creators hand over their shared mold rather than
 * parse anything again.
 */
#include "animation/library/SymbolCreators.h"

#include "animation/library/LibraryKapra.h"
#include "animation/movie/Movie.h"
#include "animation/movie/SampleMovie.h"
#include "animation/movie/StaticMovie.h"
#include "base/Diagnostics.h"
#include "framework/display/ImageUtil.h"

namespace pelmora {

std::shared_ptr<DisplayObject> ImageCreator::create(LibraryKapra& /*library*/) const {
    // Reported at each creation, not at loading, so an unused symbol causes no notice. It does not
    // stop the creation here.
    if (!texture) {
        noteProblem("missing texture: " + symbol);
    }
    auto image = ImageUtil::createSpecImage(texture);
    // The origin was already divided by the atlas's scale factor in `addImages`.
    image->setPivot(origin.x, origin.y);
    image->setName(symbol);
    return image;
}

std::shared_ptr<DisplayObject> MovieCreator::create(LibraryKapra& library) const {
    return make<Movie>(mold, frameRate, library);
}

std::shared_ptr<StaticMovie> MovieCreator::createStat(LibraryKapra& library) const {
    // Makes a static movie from the mold of an ordinary one, leaving the frame rate out.
    return make<StaticMovie>(*mold, library);
}

std::shared_ptr<DisplayObject> StaticMovieCreator::create(LibraryKapra& library) const {
    return make<StaticMovie>(*mold, library);
}

std::shared_ptr<DisplayObject> SampleMovieCreator::create(LibraryKapra& library) const {
    // Unlike the other two kinds, this one is given a shared pointer to the library.
    return make<SampleMovie>(mold, frameRate, shared(&library));
}

// The mold is ignored, because the texture, origin and symbol arrive ready for use.
CreatorFactory::Creator CreatorFactoryImpl::createImageCreator(const AtlasTextureMold& /*mold*/,
                                                               std::shared_ptr<Texture> texture, Point origin,
                                                               const std::string& symbol) {
    return std::make_unique<ImageCreator>(std::move(texture), origin, symbol);
}

CreatorFactory::Creator CreatorFactoryImpl::createMovieCreator(std::shared_ptr<const MovieMold> mold,
                                                               double frameRate) {
    return std::make_unique<MovieCreator>(std::move(mold), frameRate);
}

CreatorFactory::Creator CreatorFactoryImpl::createStaticMovieCreator(std::shared_ptr<const MovieMold> mold,
                                                                     double frameRate) {
    return std::make_unique<StaticMovieCreator>(std::move(mold), frameRate);
}

CreatorFactory::Creator CreatorFactoryImpl::createSampleMovieCreator(std::shared_ptr<const MovieMold> mold,
                                                                     double frameRate) {
    return std::make_unique<SampleMovieCreator>(std::move(mold), frameRate);
}

} // namespace pelmora
