#pragma once

#include "base/Callback.h"
#include "display/Texture.h"

#include <deque>

namespace pelmora {

/// Loads files of the install folder between frames and keeps them by base name: "assets/2x/back.jpg" is "back".
///
/// A picture and an atlas description of the same name make an atlas.
class AssetManager : public Object {
public:
    using ErrorHandler = std::function<void(const std::string& path)>;

    /// A file, or a folder with every file in it.
    void enqueue(const std::string& path);

    /// Tells `onError` of each path that is missing or damaged, goes on, and then calls `onComplete`; never at once.
    void loadQueue(Callback onComplete, ErrorHandler onError = nullptr);

    // Each gives null for an unknown name.
    [[nodiscard]] std::shared_ptr<Texture> getTexture(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;

    /// The content of any file that is no picture: XML or JSON, for its reader to parse.
    [[nodiscard]] const std::string* getText(std::string_view name) const;

    /// Releases the pictures, whoever still refers to them, and abandons a running load.
    void dispose();

private:
    void loadNext();
    void loadPicture(const std::string& path, std::string bytes);
    void pairAtlases();
    void reportError(const std::string& path);

    std::deque<std::string> _queue;
    Callback _onComplete;
    ErrorHandler _onError;
    bool _isDisposed = false;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> _atlases;
    std::map<std::string, std::string, std::less<>> _texts;
    std::vector<std::string> _descriptionPaths;
};

} // namespace pelmora
