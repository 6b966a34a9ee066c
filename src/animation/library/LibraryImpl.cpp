/*
 * Maps symbols to creators and answers requests by finding the creator and, where an object is
 * wanted, having it build one. Loading fills the map through `addImages` and `addMovies`, and the
 * latter checks the nesting of its whole batch before it registers a movie. The creator's type
 * tells what kind a symbol is, so queries are casts. Lookups go through `findCreator`, which
 * throws once the library is disposed.
 */
#include "animation/library/LibraryImpl.h"

#include "animation/movie/Movie.h"
#include "animation/movie/SampleMovie.h"
#include "animation/movie/StaticMovie.h"
#include "base/Diagnostics.h"
#include "display/Image.h"
#include "display/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pelmora {

namespace {

/// Makes sure that every movie can be built: none shows itself, and none is nested deeper than the stack allows.
class NestingCheck {
public:
    // Keys and entries point into the vector, so it must stay unchanged for as long as depths are
    // asked for.
    explicit NestingCheck(const std::vector<MovieMold>& movies) {
        for (const MovieMold& movie : movies) {
            _movies[movie.id] = {&movie};
        }
    }

    /// How many movies deep the symbol is; 0 for an image or an unknown name.
    std::size_t depthOf(std::string_view symbol) {
        const auto found = _movies.find(symbol);
        if (found == _movies.end()) {
            return 0;
        }
        Entry& entry = found->second;
        // The path holds the movies being measured now, so meeting one again is a cycle. With c,
        // a, b on the path and a next, the message starts at the repeated movie: a -> b -> a.
        if (const auto first = std::ranges::find(_path, symbol); first != _path.end()) {
            throw std::runtime_error(fmt::format("Movies refer to each other in a cycle: {} -> {}",
                                                 fmt::join(first, _path.end(), " -> "), symbol));
        }
        // A depth measured earlier counts without another descent: 40 movies on the path and a
        // known depth of 61 make 101, which throws. For an unmeasured movie the path alone is
        // compared, and that bounds this recursion too.
        if (_path.size() + entry.depth > MAX_DEPTH) {
            throw std::runtime_error(fmt::format("Movie '{}' is nested more than {} deep", _path.front(), MAX_DEPTH));
        }
        // Zero means not measured yet, as a measured movie is at least 1 deep. Storing the depth
        // spares movies that are shown in many places a repeated walk.
        if (entry.depth == 0) {
            _path.push_back(symbol);
            entry.depth = 1 + deepestRefOf(*entry.mold);
            _path.pop_back();
        }
        return entry.depth;
    }

private:
    static constexpr std::size_t MAX_DEPTH = 100;

    struct Entry {
        const MovieMold* mold = nullptr;
        std::size_t depth = 0;
    };

    // Calls back into `depthOf` for what each keyframe shows. A movie of images alone gets 0 here
    // and so a depth of 1.
    std::size_t deepestRefOf(const MovieMold& movie) {
        std::size_t deepest = 0;
        for (const LayerMold& layer : movie.layers) {
            for (const KeyframeMold& keyframe : layer.keyframes) {
                deepest = std::max(deepest, keyframe.ref ? depthOf(*keyframe.ref) : 0);
            }
        }
        return deepest;
    }

    std::unordered_map<std::string_view, Entry> _movies;
    std::vector<std::string_view> _path;
};

[[noreturn]] void failKind(std::string_view symbol, std::string_view kind) {
    throw std::runtime_error(fmt::format("{} is not {}", symbol, kind));
}

} // namespace

void LibraryImpl::addImages(const AtlasMold& atlas, const TextureSource& textures, CreatorFactory& factory) {
    factory.consumingAtlasMold(atlas);
    // Origins are in the atlas's pixels: at a scale factor of 2, (30, 10) becomes (15, 5). Factors
    // below 1 count as 1.
    const double scale = std::max(atlas.scaleFactor(), 1);
    for (const AtlasTextureMold& mold : atlas.textures) {
        const Point origin{mold.origin.x / scale, mold.origin.y / scale};
        // A null texture is registered too, so the symbol stays known and its absence is noted
        // when an image is made.
        _creators[mold.symbol] = factory.createImageCreator(mold, textures(mold.symbol), origin, mold.symbol);
    }
}

void LibraryImpl::addMovies(std::vector<MovieMold> movies, double frameRate, MovieKinds kinds,
                            CreatorFactory& factory) {
    // A separate pass before the next loop, which moves the movies away. A throw here leaves the
    // creators as they were.
    NestingCheck nesting(movies);
    for (const MovieMold& movie : movies) {
        nesting.depthOf(movie.id);
    }
    for (MovieMold& movie : movies) {
        // Labels must be filled in now, because the mold is const once it is shared.
        movie.fillLabels();
        const auto mold = std::make_shared<const MovieMold>(std::move(movie));
        // The static flag is tested first, so it wins when a movie has both.
        if (kinds == MovieKinds::AsFlagged && mold->isStaticMovie) {
            _creators[mold->id] = factory.createStaticMovieCreator(mold, frameRate);
        } else if (kinds == MovieKinds::AsFlagged && mold->isSampleMovie) {
            _creators[mold->id] = factory.createSampleMovieCreator(mold, frameRate);
        } else {
            _creators[mold->id] = factory.createMovieCreator(mold, frameRate);
        }
    }
}

template <class Creator>
std::vector<std::string> LibraryImpl::symbolsMadeBy() const {
    checkNotDisposed();
    std::vector<std::string> symbols;
    for (const auto& [name, creator] : _creators) {
        // The three movie creators are siblings, so asking for `MovieCreator` leaves out static
        // and sample movies.
        if (dynamic_cast<const Creator*>(creator.get()) != nullptr) {
            symbols.push_back(name);
        }
    }
    // The map has no order of its own; sorting makes the list repeatable.
    std::ranges::sort(symbols);
    return symbols;
}

template <class Display>
std::shared_ptr<Display> LibraryImpl::createAs(std::string_view symbol, std::string_view kind) {
    // The object is built before its kind is checked, so a request for the wrong kind builds one
    // and drops it.
    auto display = std::dynamic_pointer_cast<Display>(createDisplayObject(symbol));
    if (!display) {
        failKind(symbol, kind);
    }
    return display;
}

std::vector<std::string> LibraryImpl::movieSymbols() const {
    return symbolsMadeBy<MovieCreator>();
}

std::vector<std::string> LibraryImpl::staticMovieSymbols() const {
    return symbolsMadeBy<StaticMovieCreator>();
}

std::vector<std::string> LibraryImpl::imageSymbols() const {
    return symbolsMadeBy<ImageCreator>();
}

std::shared_ptr<Movie> LibraryImpl::createMovie(std::string_view symbol) {
    return createAs<Movie>(symbol, "a Movie");
}

std::shared_ptr<StaticMovie> LibraryImpl::createStaticMovie(std::string_view symbol) {
    return createAs<StaticMovie>(symbol, "a StaticMovie");
}

std::shared_ptr<SampleMovie> LibraryImpl::createSampleMovie(std::string_view symbol) {
    return createAs<SampleMovie>(symbol, "a SampleMovie");
}

double LibraryImpl::playTime(std::string_view symbol) const {
    const auto* creator = dynamic_cast<const MovieCreator*>(&requireCreator(symbol));
    if (creator == nullptr) {
        failKind(symbol, "a Movie");
    }
    // The first frame shows at time 0, so 25 frames at 24 a second take 24 / 24 = 1 second.
    return (creator->mold->frames() - 1) / creator->frameRate;
}

bool LibraryImpl::containsAnimation(std::string_view name) const {
    // False for unknown names as well as for other kinds, since the cast of a null pointer is
    // null.
    return dynamic_cast<const MovieCreator*>(findCreator(name)) != nullptr;
}

bool LibraryImpl::containsStaticMovie(std::string_view name) const {
    return dynamic_cast<const StaticMovieCreator*>(findCreator(name)) != nullptr;
}

std::shared_ptr<Image> LibraryImpl::createImage(std::string_view symbol) {
    return createAs<Image>(symbol, "an Image");
}

std::shared_ptr<Texture> LibraryImpl::getImageTexture(std::string_view symbol) const {
    const auto* creator = dynamic_cast<const ImageCreator*>(&requireCreator(symbol));
    if (creator == nullptr) {
        failKind(symbol, "an Image");
    }
    return creator->texture;
}

std::shared_ptr<DisplayObject> LibraryImpl::createDisplayObject(std::string_view name) {
    // The library passes itself along so that a movie can ask it for its children.
    return requireCreator(name).create(*this);
}

void LibraryImpl::dispose() {
    checkNotDisposed();
    // Set before anything is released, so lookups made meanwhile throw. A second `dispose` throws
    // as well.
    _isDisposed = true;
    _creators.clear();
    for (const auto& texture : std::exchange(_baseTextures, {})) {
        texture->dispose();
    }
}

void LibraryImpl::checkNotDisposed() const {
    if (_isDisposed) {
        throw std::logic_error("This LibraryKapra has been disposed");
    }
}

const SymbolCreator* LibraryImpl::findCreator(std::string_view name) const {
    checkNotDisposed();
    const auto found = _creators.find(name);
    return found == _creators.end() ? nullptr : found->second.get();
}

const SymbolCreator& LibraryImpl::requireCreator(std::string_view name) const {
    const SymbolCreator* creator = findCreator(name);
    if (creator == nullptr) {
        // Noted as well as thrown, so the problem is reported even if a caller catches the error.
        noteProblem(fmt::format("missing symbol: {}", name));
        throw std::runtime_error(fmt::format("No such id '{}'", name));
    }
    return *creator;
}

} // namespace pelmora
