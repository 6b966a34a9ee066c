/*
 * Turns a JSON description and a loaded atlas into a filled library: it parses the molds,
 * registers the images of one texture group, then the movies.
 */
#include "animation/library/LibraryLoaderSeparetly.h"

#include "animation/library/LibraryImpl.h"
#include "base/Numbers.h"
#include "display/Display.h"
#include "display/Texture.h"

#include <nlohmann/json.hpp>

namespace pelmora::LibraryLoaderSeparetly {

std::shared_ptr<LibraryKapra> loadLibrary(const nlohmann::json& description, Loaded<const TextureAtlas> atlas,
                                          double mult) {
    LibraryMold mold = LibraryMold::fromJSON(description, mult);
    CreatorFactoryImpl factory;
    auto library = make<LibraryImpl>(mold.isNamespaced);
    // Without a group for this screen the library gets movies but no images.
    if (const TextureGroupMold* group = mold.bestTextureGroupForScaleFactor(toInt(display().contentScaleFactor()))) {
        // The atlas is not registered as a base texture, so `dispose` on the library does not
        // dispose it.
        const auto textureOf = [&](const std::string& symbol) { return atlas->getTexture(symbol); };
        for (const AtlasMold& atlasMold : group->atlases) {
            library->addImages(atlasMold, textureOf, factory);
        }
    }
    // Comes after the images, so a movie replaces an image of the same name.
    library->addMovies(std::move(mold.movies), mold.frameRate, LibraryImpl::MovieKinds::AsFlagged, factory);
    return library;
}

std::shared_ptr<LibraryKapra> loadLibraryText(std::string_view description, Loaded<const TextureAtlas> atlas,
                                              double mult) {
    return loadLibrary(nlohmann::json::parse(description), atlas, mult);
}

} // namespace pelmora::LibraryLoaderSeparetly
