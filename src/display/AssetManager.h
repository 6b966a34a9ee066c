#pragma once

#include "base/Callback.h"
#include "display/Texture.h"
#include "platform/Graphics.h"

#include <map>
#include <optional>
#include <vector>

namespace pelmora {

/// Reads and decodes pictures before an asset manager asks for them, so that their decoding falls into a wait that the
/// game has anyway: the levels' decoding behind the start-up picture, or a gate closing.
class PicturePrefetch {
public:
    /// Starts on the pictures among these files and folders, and forgets what an earlier start left untaken.
    void start(const std::vector<std::string>& paths);

    /// Hands the picture of a file that `start` took up to `onDecoded`: at once when it is decoded, else as soon as it
    /// is. A file is taken once. False for any other file.
    bool take(const std::string& path, const Graphics::PictureHandler& onDecoded);

private:
    struct Decoding;

    std::map<std::string, std::shared_ptr<Decoding>, std::less<>> _decodings;
};

/// Loads files of the install folder between frames and keeps them by base name: "assets/2x/back.jpg" is "back".
///
/// A picture and an atlas description of the same name make an atlas. The pictures decode side by side, and a prefetch
/// may have decoded them already.
class AssetManager : public Object {
public:
    using ErrorHandler = std::function<void(const std::string& path)>;

    explicit AssetManager(std::weak_ptr<PicturePrefetch> prefetch = {}) : _prefetch(std::move(prefetch)) {}

    /// "png" and "jpg" files.
    [[nodiscard]] static bool isPicture(std::string_view path);

    /// The files of a folder, or the path itself when it names none.
    [[nodiscard]] static std::vector<std::string> filesOf(const std::string& path);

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
    /// A file of the queue. A picture is pending until it is decoded.
    struct Entry {
        std::string path;
        std::optional<std::string> text;
        std::shared_ptr<Picture> picture;
    };

    void loadAll();
    void loadPicture(std::size_t index);
    void onPictureDecoded();
    void keepAll();
    void pairAtlases();
    void reportError(const std::string& path);

    const std::weak_ptr<PicturePrefetch> _prefetch;
    std::vector<std::string> _queue;
    std::vector<Entry> _entries;
    std::size_t _pendingCount = 0;
    Callback _onComplete;
    ErrorHandler _onError;
    bool _isDisposed = false;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> _atlases;
    std::map<std::string, std::string, std::less<>> _texts;
    std::vector<std::string> _descriptionPaths;
};

} // namespace pelmora
