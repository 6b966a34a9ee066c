#pragma once

#include "animation/archive/AtlasImageLoader.h"
#include "animation/archive/ZipReader.h"
#include "animation/library/SymbolCreators.h"

namespace pelmora {

class AssetManager;

/// Loads an animation library from a zip archive, between frames. Every movie of such a library is a plain `Movie`.
///
/// The future of a load succeeds with a `std::shared_ptr<LibraryKapra>`.
class LibraryLoader : public Object {
public:
    static constexpr std::string_view LIBRARY_LOCATION = "library.json";
    static constexpr std::string_view MD5_LOCATION = "md5";
    static constexpr std::string_view VERSION_LOCATION = "version";
    static constexpr std::string_view VERSION = "2";

    using Description = std::shared_ptr<const nlohmann::json>;

    struct DecodedAtlas {
        AtlasMold atlas;
        LoadedImage image;
    };

    Signal<ZipProgress> urlLoadProgressed;
    Signal<ZipEntry> fileLoaded; ///< An entry that is no part of the library.
    Signal<LibraryMold> libraryMoldLoaded;
    Signal<ZipEntry> atfAtlasLoaded;
    Signal<DecodedAtlas> pngAtlasLoaded;

    // A whole load in one call, by a new loader.
    static std::shared_ptr<Future> loadBytes(std::string bytes, const std::shared_ptr<Executor>& executor,
                                             double scaleFactor, std::shared_ptr<AssetManager> assetMan = nullptr,
                                             Description description = nullptr);
    static std::shared_ptr<Future> loadURL(std::string url, const std::shared_ptr<Executor>& executor,
                                           double scaleFactor = -1);

    /// The image symbols take their textures from `assetMan`, and `description` stands in for the archive's own. What
    /// is null comes from the archive.
    std::shared_ptr<Future> loadBytes(std::string bytes, std::shared_ptr<AssetManager> assetMan = nullptr,
                                      Description description = nullptr);
    std::shared_ptr<Future> loadURL(std::string url);

    /// The caller keeps it. Without one, each load has an executor of its own.
    LibraryLoader& setExecutor(const std::shared_ptr<Executor>& executor);

    /// Chooses the texture group; 0 or less stands for the display's content scale factor.
    LibraryLoader& setScaleFactor(double scaleFactor);

    /// A wish that the present hosts do not act on: they draw without mipmaps.
    LibraryLoader& setGenerateMipMaps(bool generateMipMaps);
    LibraryLoader& setCreatorFactory(std::shared_ptr<CreatorFactory> factory);

    [[nodiscard]] double scaleFactor() const { return _scaleFactor; }
    [[nodiscard]] bool generateMipMaps() const { return _generateMipMaps; }
    CreatorFactory& creatorFactory();

private:
    std::shared_ptr<Future> submit(Executor::FutureForm task);

    std::weak_ptr<Executor> _executor; // Its queue holds this loader.
    double _scaleFactor = -1;
    bool _generateMipMaps = false;
    std::shared_ptr<CreatorFactory> _creatorFactory;
};

} // namespace pelmora
