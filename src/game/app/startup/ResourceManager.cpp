/*
 * Swaps asset packs as screens change. `loadResource` either keeps the present pack or disposes of
 * its manager and loads the new one, and `unpack` then fills the application's fields that the
 * pack's table row names.
 */
#include "game/app/startup/ResourceManager.h"

#include "display/AssetManager.h"
#include "game/app/Application.h"
#include "game/app/startup/ResourceMapper.h"
#include "game/screens/Screen.h"

#include <fmt/format.h>

namespace pelmora {

bool ResourceManager::keepsPackFor(const Screen& screen) const {
    // Screens match by folder, so the level editor and the levels list share one pack. Two screens
    // without a pack match as well, since two empty paths are equal.
    return _currentScreenName &&
           ResourceMapper::getPathByClassRef(*_currentScreenName) == ResourceMapper::getPathByClassRef(screen.name);
}

void ResourceManager::prefetch(const Screen& screen) const {
    if (const ScreenPack* pack = ResourceMapper::packOf(screen.name); pack != nullptr && !keepsPackFor(screen)) {
        app().picturePrefetch->start({inAssetSet(pack->folder)});
    }
}

void ResourceManager::loadResource(const Screen& screen) {
    if (keepsPackFor(screen)) {
        // Forgetting the name makes the next change load its pack anew, even for the same folder.
        _currentScreenName.reset();
        loadedEvent.dispatch();
        return;
    }
    _currentScreenName = screen.name;
    if (_manager) {
        _manager->dispose();
    }
    const ScreenPack* pack = ResourceMapper::packOf(screen.name);
    if (pack == nullptr) {
        loadedEvent.dispatch();
        return;
    }
    std::vector paths{inAssetSet(pack->folder)};
    if (pack->libraryPath != nullptr) {
        paths.emplace_back(pack->libraryPath);
    }
    // The pointer may be captured, because it points into the mapper's static table.
    load(paths, [this, pack] { unpack(*pack); });
}

void ResourceManager::unpack(const ScreenPack& pack) {
    app().assets = _manager;
    const auto atlas = atlasAt(fmt::format("{}/{}.xml", inAssetSet(pack.folder), pack.atlasName));
    if (pack.atlas != nullptr) {
        app().*pack.atlas = atlas;
    }
    if (pack.library != nullptr) {
        app().*pack.library = libraryAt(pack.libraryPath, atlas);
    }
}

} // namespace pelmora
