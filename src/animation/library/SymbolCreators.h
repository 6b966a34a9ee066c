#pragma once

#include "animation/mold/LibraryMold.h"

#include <memory>

namespace pelmora {

class DisplayObject;
class LibraryKapra;
class StaticMovie;
class Texture;

/// Makes the display objects of one symbol of a library.
class SymbolCreator {
public:
    virtual ~SymbolCreator() = default;

    /// The library is the one that asks; movies have it make their children.
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> create(LibraryKapra& library) const = 0;
};

struct ImageCreator : SymbolCreator {
    ImageCreator(std::shared_ptr<Texture> texture, Point origin, std::string symbol)
        : texture(std::move(texture)), origin(origin), symbol(std::move(symbol)) {}

    [[nodiscard]] std::shared_ptr<DisplayObject> create(LibraryKapra& library) const override;

    const std::shared_ptr<Texture> texture; ///< Null when the atlas lacked it.
    const Point origin;
    const std::string symbol;
};

/// What the creators of the three kinds of movie have in common.
struct MoldCreator : SymbolCreator {
    MoldCreator(std::shared_ptr<const MovieMold> mold, double frameRate)
        : mold(std::move(mold)), frameRate(frameRate) {}

    const std::shared_ptr<const MovieMold> mold;
    const double frameRate;
};

struct MovieCreator : MoldCreator {
    using MoldCreator::MoldCreator;

    [[nodiscard]] std::shared_ptr<DisplayObject> create(LibraryKapra& library) const override;
    [[nodiscard]] std::shared_ptr<StaticMovie> createStat(LibraryKapra& library) const;
};

struct StaticMovieCreator : MoldCreator {
    using MoldCreator::MoldCreator;

    [[nodiscard]] std::shared_ptr<DisplayObject> create(LibraryKapra& library) const override;
};

struct SampleMovieCreator : MoldCreator {
    using MoldCreator::MoldCreator;

    [[nodiscard]] std::shared_ptr<DisplayObject> create(LibraryKapra& library) const override;
};

/// Chooses the creators of a library that is being loaded.
class CreatorFactory {
public:
    using Creator = std::unique_ptr<SymbolCreator>;

    virtual ~CreatorFactory() = default;

    virtual Creator createImageCreator(const AtlasTextureMold& mold, std::shared_ptr<Texture> texture, Point origin,
                                       const std::string& symbol) = 0;
    virtual Creator createMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) = 0;
    virtual Creator createStaticMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) = 0;
    virtual Creator createSampleMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) = 0;

    /// Called before an atlas's images are registered.
    virtual void consumingAtlasMold(const AtlasMold& /*atlas*/) {}
};

/// The factory of the standard creators.
class CreatorFactoryImpl : public CreatorFactory {
public:
    Creator createImageCreator(const AtlasTextureMold& mold, std::shared_ptr<Texture> texture, Point origin,
                               const std::string& symbol) override;
    Creator createMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) override;
    Creator createStaticMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) override;
    Creator createSampleMovieCreator(std::shared_ptr<const MovieMold> mold, double frameRate) override;
};

} // namespace pelmora
