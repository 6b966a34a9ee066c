/*
 * Loads a queue of files in three stages: read them all, wait for the pictures to decode, then
 * file everything by base name and pair up the atlases. A pending count joins the stages, and
 * whichever step brings it to zero does the filing, so results never appear piecemeal. A prefetch
 * can stand in for the reading and decoding of a picture; it shares a small record with the
 * decoder's callback, so a picture can be claimed before or after it is ready.
 */
#include "display/AssetManager.h"

#include "base/Diagnostics.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace pelmora {

namespace {

std::string baseNameOf(const std::string& path) {
    // Only the last extension goes: "a/menu.en.json" becomes "menu.en".
    return std::filesystem::path(path).stem().string();
}

// The map needs a transparent comparator such as `std::less<>`, or `find` would not accept a
// `string_view`.
template <class Map>
typename Map::mapped_type pointerIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

/// A picture that `PicturePrefetch::start` took up. Its decoder may outlive the prefetch.
struct PicturePrefetch::Decoding {
    // Set even if the decoder gave a null picture, so that a failure is handed on too instead of
    // being waited for.
    bool isDecoded = false;
    std::shared_ptr<Picture> picture;
    Graphics::PictureHandler onDecoded;
};

void PicturePrefetch::start(const std::vector<std::string>& paths) {
    _decodings.clear();
    for (const std::string& folder : paths) {
        for (const std::string& path : AssetManager::filesOf(folder)) {
            auto bytes = AssetManager::isPicture(path) ? platform().storage->application().read(path) : std::nullopt;
            if (!bytes) {
                // No record is left for an unreadable file, so `take` gives false and the asset
                // manager tries the file itself and reports it.
                continue;
            }
            const auto decoding = std::make_shared<Decoding>();
            _decodings[path] = decoding;
            platform().graphics->decodePictureLater(std::move(*bytes), [decoding](std::shared_ptr<Picture> picture) {
                decoding->isDecoded = true;
                decoding->picture = std::move(picture);
                if (const auto onDecoded = std::exchange(decoding->onDecoded, nullptr)) {
                    onDecoded(std::move(decoding->picture));
                }
            });
        }
    }
}

bool PicturePrefetch::take(const std::string& path, const Graphics::PictureHandler& onDecoded) {
    // Extracting removes the record, which is why a second `take` of the same path gives false.
    const auto found = _decodings.extract(path);
    if (!found) {
        return false;
    }
    Decoding& decoding = *found.mapped();
    if (decoding.isDecoded) {
        onDecoded(std::move(decoding.picture));
    } else {
        // Once this call returns, the map's hold on the record is gone and the decoder's callback
        // keeps it alive, together with this handler.
        decoding.onDecoded = onDecoded;
    }
    return true;
}

bool AssetManager::isPicture(std::string_view path) {
    // Case matters: a file ending in ".PNG" is read as text.
    return path.ends_with(".png") || path.ends_with(".jpg");
}

std::vector<std::string> AssetManager::filesOf(const std::string& path) {
    auto files = platform().storage->application().list(path);
    // An empty list does not tell a single file from a missing one. Either way the path goes on,
    // and a missing one is found out when it is read.
    return files.empty() ? std::vector{path} : files;
}

void AssetManager::enqueue(const std::string& path) {
    std::ranges::move(filesOf(path), std::back_inserter(_queue));
}

void AssetManager::loadQueue(Callback onComplete, ErrorHandler onError) {
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);
    // The queue is taken only when the posted call runs, so files enqueued until then still join
    // this load.
    platform().time->post(weakly(this, &AssetManager::loadAll));
}

void AssetManager::loadAll() {
    // The reading counts as pending too, so that a picture that is handed over at once cannot end the load early.
    _pendingCount = 1;
    for (std::string& path : std::exchange(_queue, {})) {
        _entries.push_back({.path = std::move(path)});
        if (isPicture(_entries.back().path)) {
            loadPicture(_entries.size() - 1);
        } else {
            _entries.back().text = platform().storage->application().read(_entries.back().path);
        }
    }
    // Gives up the reading's own count. With no pictures left to wait for, the load ends here.
    onPictureDecoded();
}

// Takes an index, not a reference, because `_entries` may move its elements as later files are
// added.
void AssetManager::loadPicture(std::size_t index) {
    const auto onDecoded = [this, index](std::shared_ptr<Picture> picture) {
        // `dispose` empties `_entries`, so the index would no longer be valid.
        if (!_isDisposed) {
            _entries.at(index).picture = std::move(picture);
            onPictureDecoded();
        }
    };
    const std::string& path = _entries[index].path;
    // Counted before the picture is asked for, as `take` may call the handler at once. With one
    // prefetched picture and one still decoding, the count runs 1, 2, 1, 2, then 1 after the
    // reading and 0 when the decoder is done.
    ++_pendingCount;
    if (const auto prefetch = _prefetch.lock(); prefetch && prefetch->take(path, weakly(this, onDecoded))) {
        return;
    }
    if (auto bytes = platform().storage->application().read(path)) {
        platform().graphics->decodePictureLater(std::move(*bytes), weakly(this, onDecoded));
    } else {
        // The entry stays without picture or text, which `keepAll` reports. The reading still
        // holds its count, so this cannot reach zero.
        --_pendingCount;
    }
}

void AssetManager::onPictureDecoded() {
    if (--_pendingCount == 0) {
        keepAll();
    }
}

/// In the order of the queue, so that the first file at fault is always the same.
void AssetManager::keepAll() {
    for (Entry& entry : std::exchange(_entries, {})) {
        // Of two pictures, or two texts, with the same base name, the later in the queue replaces
        // the earlier.
        const std::string name = baseNameOf(entry.path);
        if (entry.picture) {
            _textures[name] = std::make_shared<Texture>(std::move(entry.picture));
        } else if (!entry.text) {
            reportError(entry.path);
        } else {
            if (entry.path.ends_with(".xml") && entry.text->find("<TextureAtlas") != std::string::npos) {
                // Pairing waits until the whole queue is filed, since a description may come
                // before its picture.
                _descriptionPaths.push_back(entry.path);
            }
            _texts[name] = std::move(*entry.text);
        }
    }
    pairAtlases();
    // Both handlers are cleared before `onComplete` runs, because it may start another load, whose
    // handlers must not be wiped.
    _onError = nullptr;
    if (const Callback onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

void AssetManager::pairAtlases() {
    for (const std::string& path : std::exchange(_descriptionPaths, {})) {
        const std::string name = baseNameOf(path);
        // Takes the description out of the texts, so `getText` no longer finds it. Of two
        // descriptions with one base name, the second finds nothing here and is reported.
        const auto description = _texts.extract(name);
        const auto texture = getTexture(name);
        if (!texture || !description) {
            reportError(path);
            continue;
        }
        try {
            _atlases[name] = std::make_shared<TextureAtlas>(texture, description.mapped());
        } catch (const std::runtime_error&) {
            reportError(path);
        }
    }
}

void AssetManager::reportError(const std::string& path) {
    noteProblem("missing asset: " + path);
    // Calls a copy, so that a handler that disposes of the manager does not destroy itself while
    // it runs.
    if (const ErrorHandler onError = _onError) {
        onError(path);
    }
}

std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    auto texture = pointerIn(_textures, name);
    // A texture of its own wins over one inside an atlas; among atlases, the first in name order
    // wins.
    for (auto atlas = _atlases.begin(); !texture && atlas != _atlases.end(); ++atlas) {
        texture = atlas->second->getTexture(name);
    }
    return texture;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    return pointerIn(_atlases, name);
}

const std::string* AssetManager::getText(std::string_view name) const {
    const auto found = _texts.find(name);
    return found == _texts.end() ? nullptr : &found->second;
}

void AssetManager::dispose() {
    keepUntilFrameEnd();
    _isDisposed = true;
    for (const auto& [name, texture] : _textures) {
        texture->dispose();
    }
    _textures.clear();
    _atlases.clear();
    _texts.clear();
    _descriptionPaths.clear();
    _queue.clear();
    _entries.clear();
    _onComplete = nullptr;
    _onError = nullptr;
}

} // namespace pelmora
