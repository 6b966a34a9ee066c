#pragma once

#include "animation/library/LibraryKapra.h"
#include "animation/library/SymbolCreators.h"

#include <functional>
#include <unordered_map>

namespace pelmora {

/// The library that both loaders fill: a creator for each symbol. A later symbol replaces an earlier one of its name.
class LibraryImpl : public LibraryKapra {
public:
    using TextureSource = std::function<std::shared_ptr<Texture>(const std::string& symbol)>;

    /// Whether a movie's static and sample flags count.
    enum class MovieKinds { AsFlagged, AllPlain };

    explicit LibraryImpl(bool isNamespaced) : _isNamespaced(isNamespaced) {}

    /// A texture that goes when the library is disposed.
    void addBaseTexture(std::shared_ptr<Texture> texture) { _baseTextures.push_back(std::move(texture)); }
    void addImages(const AtlasMold& atlas, const TextureSource& textures, CreatorFactory& factory);

    /// Throws when a movie shows itself, directly or through others.
    void addMovies(std::vector<MovieMold> movies, double frameRate, MovieKinds kinds, CreatorFactory& factory);

    [[nodiscard]] std::vector<std::string> movieSymbols() const override;
    [[nodiscard]] std::vector<std::string> staticMovieSymbols() const override;
    [[nodiscard]] std::vector<std::string> imageSymbols() const override;
    [[nodiscard]] bool isNamespaced() const override { return _isNamespaced; }
    std::shared_ptr<Movie> createMovie(std::string_view symbol) override;
    std::shared_ptr<StaticMovie> createStaticMovie(std::string_view symbol) override;
    std::shared_ptr<SampleMovie> createSampleMovie(std::string_view symbol) override;
    [[nodiscard]] double playTime(std::string_view symbol) const override;
    [[nodiscard]] bool containsAnimation(std::string_view name) const override;
    [[nodiscard]] bool containsStaticMovie(std::string_view name) const override;
    std::shared_ptr<Image> createImage(std::string_view symbol) override;
    [[nodiscard]] std::shared_ptr<Texture> getImageTexture(std::string_view symbol) const override;
    std::shared_ptr<DisplayObject> createDisplayObject(std::string_view name) override;
    void dispose() override;

private:
    /// Lets a name be looked up without being copied.
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void checkNotDisposed() const;
    [[nodiscard]] const SymbolCreator* findCreator(std::string_view name) const;
    [[nodiscard]] const SymbolCreator& requireCreator(std::string_view name) const;

    template <class Creator>
    [[nodiscard]] std::vector<std::string> symbolsMadeBy() const;

    template <class Display>
    std::shared_ptr<Display> createAs(std::string_view symbol, std::string_view kind);

    const bool _isNamespaced;
    bool _isDisposed = false;
    std::unordered_map<std::string, CreatorFactory::Creator, NameHash, std::equal_to<>> _creators;
    std::vector<std::shared_ptr<Texture>> _baseTextures;
};

} // namespace pelmora
