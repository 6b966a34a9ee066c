#pragma once

#include "animation/archive/LibraryLoader.h"

#include <map>

namespace pelmora {

class LibraryImpl;

/// One load of a `LibraryLoader`: reads the archive, decodes its atlases one at a time, and builds the library.
class ArchiveLoad : public Object {
public:
    ArchiveLoad(std::shared_ptr<LibraryLoader> loader, std::shared_ptr<AssetManager> assetMan,
                LibraryLoader::Description description);

    /// Call it under the future's guard: it throws for a bad archive.
    void read(std::string_view archive, std::shared_ptr<FutureTask> future);

private:
    void onFileLoaded(ZipEntry entry);
    void onZipLoadingComplete();
    void loadAtlas(const AtlasMold& atlas, const std::shared_ptr<Executor>& decoder);
    void onAtlasDecoded(const AtlasMold& atlas, const LoadedImage& image);
    void onPngLoadingComplete();

    const std::shared_ptr<LibraryLoader> _libLoader;
    const std::shared_ptr<AssetManager> _assetMan;
    const LibraryLoader::Description _description;
    const double _scaleFactor;
    std::shared_ptr<FutureTask> _future;
    std::optional<LibraryMold> _mold;
    std::shared_ptr<LibraryImpl> _library;
    std::map<std::string, std::string> _atlasBytes;
};

} // namespace pelmora
