/*
 * Runs the loading that all packs share: it queues paths in a fresh asset manager, remembers the
 * first one that fails, and lets the subclass unpack the rest. The look-ups throw through
 * `reject`, and `onLoaded` turns such an exception into the final message. So `loadedEvent` goes
 * out only after `unpack` has finished without an error.
 */
#include "game/app/startup/PackLoader.h"

#include "animation/library/LibraryLoaderSeparetly.h"
#include "base/Diagnostics.h"
#include "display/AssetManager.h"
#include "game/app/AppContext.h"
#include "game/app/Application.h"
#include "game/app/Main.h"

#include <fmt/format.h>

#include <filesystem>

namespace pelmora {

namespace {

std::string nameOf(const std::string& path) {
    // Assets are looked up by bare file name: "assets/2x/common/common.xml" is asked for as
    // "common". Folder and extension play no part.
    return std::filesystem::path(path).stem().string();
}

} // namespace

std::string PackLoader::inAssetSet(std::string_view path) {
    return fmt::format("assets/{}x{}", Main::scaleFactor, path);
}

void PackLoader::load(const std::vector<std::string>& paths, Callback unpack) {
    _manager = make<AssetManager>(app().picturePrefetch);
    // The same loader may load several packs in turn, so a failure noted for an earlier one must
    // not count against this one.
    _firstBadPath.clear();
    for (const std::string& path : paths) {
        _manager->enqueue(path);
    }
    _manager->loadQueue(weakly(this, [this, unpack = std::move(unpack)] { onLoaded(unpack); }),
                        weakly(this, &PackLoader::onLoadError));
}

void PackLoader::onLoadError(const std::string& path) {
    trace("error texture loading!");
    // Later failures are only traced, and the message names the path that failed first.
    if (_firstBadPath.empty()) {
        _firstBadPath = path;
    }
}

void PackLoader::onLoaded(const Callback& unpack) {
    try {
        if (!_firstBadPath.empty()) {
            reject(_firstBadPath);
        }
        unpack();
    } catch (const std::exception& error) {
        Main::instance().fail(error.what());
        return;
    }
    // This stands outside the `try`, so an exception from a listener is not reported here as a
    // damaged pack.
    loadedEvent.dispatch();
}

void PackLoader::reject(const std::string& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("{} is missing or damaged{}{}", path, reason.empty() ? "" : ": ", reason));
}

const std::string& PackLoader::textAt(const std::string& path) const {
    const std::string* text = _manager->getText(nameOf(path));
    if (text == nullptr) {
        reject(path);
    }
    return *text;
}

std::shared_ptr<Texture> PackLoader::textureAt(const std::string& path) const {
    auto texture = _manager->getTexture(nameOf(path));
    if (!texture) {
        reject(path);
    }
    return texture;
}

std::shared_ptr<TextureAtlas> PackLoader::atlasAt(const std::string& path) const {
    auto atlas = _manager->getTextureAtlas(nameOf(path));
    if (!atlas) {
        reject(path);
    }
    return atlas;
}

std::shared_ptr<LibraryKapra> PackLoader::libraryAt(const std::string& path,
                                                    const std::shared_ptr<TextureAtlas>& atlas) const {
    // Read outside the `try`, because `textAt` already names the file and its message would
    // otherwise be wrapped a second time.
    const std::string& description = textAt(path);
    try {
        return LibraryLoaderSeparetly::loadLibraryText(description, *atlas, DeviceAdapt::multiply());
    } catch (const std::exception& error) {
        reject(path, error.what());
    }
}

} // namespace pelmora
