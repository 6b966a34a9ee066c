#include "display/AssetManager.h"

#include "base/Diagnostics.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"

#include <filesystem>

namespace pelmora {

namespace {

std::string baseNameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

template <class Map>
typename Map::mapped_type pointerIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

void AssetManager::enqueue(const std::string& path) {
    const auto files = platform().storage->application().list(path);
    if (files.empty()) {
        _queue.push_back(path);
    }
    _queue.insert(_queue.end(), files.begin(), files.end());
}

void AssetManager::loadQueue(Callback onComplete, ErrorHandler onError) {
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);
    platform().time->post(weakly(this, &AssetManager::loadNext));
}

void AssetManager::loadNext() {
    while (!_queue.empty()) {
        const std::string path = std::move(_queue.front());
        _queue.pop_front();
        auto bytes = platform().storage->application().read(path);
        if (!bytes) {
            reportError(path);
        } else if (path.ends_with(".png") || path.ends_with(".jpg")) {
            loadPicture(path, std::move(*bytes));
            return;
        } else {
            if (path.ends_with(".xml") && bytes->find("<TextureAtlas") != std::string::npos) {
                _descriptionPaths.push_back(path);
            }
            _texts[baseNameOf(path)] = std::move(*bytes);
        }
    }
    pairAtlases();
    _onError = nullptr;
    if (const Callback onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

void AssetManager::loadPicture(const std::string& path, std::string bytes) {
    const auto onDecoded = [this, path](std::shared_ptr<Picture> picture) {
        if (_isDisposed) {
            return;
        }
        if (picture) {
            _textures[baseNameOf(path)] = std::make_shared<Texture>(std::move(picture));
        } else {
            reportError(path);
        }
        loadNext();
    };
    platform().graphics->decodePictureLater(std::move(bytes), weakly(this, onDecoded));
}

void AssetManager::pairAtlases() {
    for (const std::string& path : std::exchange(_descriptionPaths, {})) {
        const std::string name = baseNameOf(path);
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
    if (const ErrorHandler onError = _onError) {
        onError(path);
    }
}

std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    auto texture = pointerIn(_textures, name);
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
    _onComplete = nullptr;
    _onError = nullptr;
}

} // namespace pelmora
