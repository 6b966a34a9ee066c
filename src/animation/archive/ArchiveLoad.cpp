/*
 * Turns the bytes of a zip archive into a library in two stages. `read` walks the archive
 * synchronously, sorting entries into the description `_mold` and the raw pictures in
 * `_atlasBytes`. Then an executor decodes the atlases of one texture group, each adding its images
 * to `_library`, and when it terminates the movies are added and the future succeeds. Errors of
 * the first stage are thrown to the caller of `read`; later ones have to reach `_future` through
 * its callbacks.
 */
#include "animation/archive/ArchiveLoad.h"

#include "animation/library/LibraryImpl.h"
#include "base/Diagnostics.h"
#include "base/Numbers.h"
#include "display/AssetManager.h"
#include "display/Display.h"
#include "platform/Graphics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace pelmora {

namespace {

using nlohmann::json;

/// A description has eight levels. An absurdly deep one would overflow the stack when an error quotes it.
constexpr int MAX_JSON_DEPTH = 64;

// Throwing from the callback abandons the parse as soon as a depth of 65 is reported. Returning
// true keeps the parsed value.
json parseDescription(const std::string& text) {
    return json::parse(text, [](int depth, json::parse_event_t /*event*/, const json& /*parsed*/) {
        if (depth > MAX_JSON_DEPTH) {
            throw std::runtime_error("library.json is nested too deeply");
        }
        return true;
    });
}

} // namespace

// The scale factor is fixed here, so a later change on the loader does not affect this load. It is
// read through `_libLoader`, which is declared first, because the `loader` parameter has already
// been moved from.
ArchiveLoad::ArchiveLoad(std::shared_ptr<LibraryLoader> loader, std::shared_ptr<AssetManager> assetMan,
                         LibraryLoader::Description description)
    : _libLoader(std::move(loader)),
      _assetMan(std::move(assetMan)),
      _description(std::move(description)),
      _scaleFactor(_libLoader->scaleFactor() > 0 ? _libLoader->scaleFactor() : display().contentScaleFactor()) {}

void ArchiveLoad::read(std::string_view archive, std::shared_ptr<FutureTask> future) {
    // Stored first, because `onZipLoadingComplete` connects the decoder to it.
    _future = std::move(future);
    readZip(archive, [this](ZipEntry entry, ZipProgress progress) {
        onFileLoaded(std::move(entry));
        _libLoader->urlLoadProgressed.emit(progress);
    });
    onZipLoadingComplete();
}

// Sorts one entry by its name. A supplied description replaces the content of `library.json`, but
// the entry must still be in the archive, since meeting it is what creates `_mold`.
void ArchiveLoad::onFileLoaded(ZipEntry entry) {
    if (entry.name == LibraryLoader::LIBRARY_LOCATION) {
        _mold =
            _description ? LibraryMold::fromJSON(*_description) : LibraryMold::fromJSON(parseDescription(entry.bytes));
        _libLoader->libraryMoldLoaded.emit(*_mold);
    } else if (entry.name.ends_with(".png")) {
        _atlasBytes[entry.name] = std::move(entry.bytes);
    } else if (entry.name.ends_with(".atf")) {
        // Copied, not moved as for PNG, because the signal below still hands out the whole entry.
        _atlasBytes[entry.name] = entry.bytes;
        _libLoader->atfAtlasLoaded.emit(entry);
    } else if (entry.name == LibraryLoader::VERSION_LOCATION) {
        // The bytes must match exactly: "2" passes, while "2" followed by a line break is refused.
        // Signals for earlier entries have already been sent by then.
        if (entry.bytes != LibraryLoader::VERSION) {
            throw std::runtime_error(
                fmt::format("Zip is version {} but the code needs {}", entry.bytes, LibraryLoader::VERSION));
        }
    } else if (entry.name != LibraryLoader::MD5_LOCATION) {
        _libLoader->fileLoaded.emit(entry);
    }
}

void ArchiveLoad::onZipLoadingComplete() {
    if (!_mold) {
        throw std::runtime_error("library.json missing from zip 11");
    }
    _library = make<LibraryImpl>(_mold->isNamespaced);

    // The decoder keeps this load alive through its listeners, for as long as it has work.
    const auto decoder = make<Executor>(1);
    // Connected before any atlas is submitted, so the end of the decoding cannot be missed.
    decoder->terminated.connect(_future->monitoredCallback([self = shared(this)] { self->onPngLoadingComplete(); }));
    _future->failed().connect(weakly(decoder.get(), &Executor::shutdownNow));
    if (const TextureGroupMold* group = _mold->bestTextureGroupForScaleFactor(toInt(_scaleFactor))) {
        for (const AtlasMold& atlas : group->atlases) {
            loadAtlas(atlas, decoder);
        }
    }
    // `loadAtlas` has already taken out what it needs; this frees the atlases of the other scale
    // factors.
    _atlasBytes.clear();
    decoder->shutdown();
}

// `extract` moves the bytes out of the map without a copy. Each file can therefore serve one atlas
// only: a second atlas naming the same file would find nothing and throw.
void ArchiveLoad::loadAtlas(const AtlasMold& atlas, const std::shared_ptr<Executor>& decoder) {
    auto entry = _atlasBytes.extract(atlas.file);
    if (!entry) {
        throw std::runtime_error(fmt::format("Expected an atlas '{}', but it wasn't in the zip", atlas.file));
    }
    trace("Load Atalas");
    if (_mold->textureFormat == "atf") {
        throw std::runtime_error(
            fmt::format("Atlas '{}' is in the \"atf\" format, which cannot be drawn; use PNG", atlas.file));
    }
    const auto decoding = make<AtlasImageLoader>()->loadFromBytes(std::move(entry.mapped()), decoder);
    decoding->failed().connect([future = _future](const std::exception_ptr& error) { future->fail(error); });
    decoding->succeeded().connect(_future->monitoredCallback([self = shared(this), atlas](const std::any& image) {
        self->onAtlasDecoded(atlas, std::any_cast<const LoadedImage&>(image));
    }));
}

// Runs once per decoded atlas, after `_library` has been made and before the movies are added.
void ArchiveLoad::onAtlasDecoded(const AtlasMold& atlas, const LoadedImage& image) {
    _libLoader->pngAtlasLoaded.emit({atlas, image});
    trace(fmt::format("Atlas: {}; image: {}x{}", atlas.file, image.bitmap()->width(), image.bitmap()->height()));

    // A scale factor below 1 counts as 1. The regions are given in picture pixels and shrink by
    // this factor: at 2, a region at x 100 with width 64 becomes x 50 with width 32.
    const double scale = std::max(atlas.scaleFactor(), 1);
    TextureAtlas own(std::make_shared<Texture>(image.bitmap(), scale));
    _library->addBaseTexture(own.texture());
    for (const AtlasTextureMold& texture : atlas.textures) {
        trace("Texture name:" + texture.symbol);
        own.addRegion(texture.symbol, Matrix{.a = 1 / scale, .d = 1 / scale}.apply(texture.bounds));
    }
    // With an asset manager the symbols still come from this atlas, but their textures are looked
    // up by name in the manager.
    const auto textureOf = [&](const std::string& symbol) {
        return _assetMan ? _assetMan->getTexture(symbol) : own.getTexture(symbol);
    };
    _library->addImages(atlas, textureOf, _libLoader->creatorFactory());
}

// Moves the movies out of `_mold`, so it can run only once per load.
void ArchiveLoad::onPngLoadingComplete() {
    _library->addMovies(std::move(_mold->movies), _mold->frameRate, LibraryImpl::MovieKinds::AllPlain,
                        _libLoader->creatorFactory());
    // The conversion to the base type matters: `std::any_cast` needs the exact type, and the
    // loader promises a `LibraryKapra` pointer.
    _future->succeed(std::shared_ptr<LibraryKapra>(_library));
}

} // namespace pelmora
